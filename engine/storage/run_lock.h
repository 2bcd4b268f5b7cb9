#pragma once

#include <filesystem>

namespace engine::storage {

// A folder marked as in use by a running copy of the program, so that another copy can tell the
// folder of one that runs from the folder of one that ended (a crash or a kill included). On the
// desktop the mark is a lock (flock) on the file "running" in the folder, which the system lets go
// when the process ends; in the browser it is a lock of the tab (Web Locks), let go when the tab
// closes.

// Marks the folder as this process's for as long as it runs; false when another holds it or the
// folder is gone. Throws StorageError when the mark cannot be made.
bool holdWhileRunning(const std::filesystem::path& folder);
// Whether a running copy, this one included, holds the folder.
bool heldByARunningCopy(const std::filesystem::path& folder);
// Lets go of a folder this process holds, as its end would.
void letGo(const std::filesystem::path& folder);

// The file that carries the mark, to be removed with the folder.
inline constexpr const char* kRunningMarkName = "running";

}  // namespace engine::storage
