#pragma once

#include "engine/storage/storage.h"

namespace engine::web {

// The program's directories on the browser's IndexedDB (Emscripten's IDBFS), so that what is saved
// outlives the tab. start() mounts them and begins loading what earlier visits saved; ready() says
// when that is done, and the program opens no scene before. From then on every change that
// engine::storage reports is written back, one write-back at a time. If loading fails the files
// stay in memory only, so that a write-back cannot wipe what the browser holds.
void startPersistentStorage(const storage::Directories& directories);
bool persistentStorageReady();

}  // namespace engine::web
