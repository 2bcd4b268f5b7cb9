#pragma once

namespace scenes {

// Removes what writes that never finished left in the program's folders (a save killed part-way):
// the temporary files whose writer has ended, or that are older than a few minutes. Run at start,
// once the storage is there; another copy of the program that is writing now keeps its own.
void removeUnfinishedWrites();

}  // namespace scenes
