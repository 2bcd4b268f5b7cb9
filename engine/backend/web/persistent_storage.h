#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/storage.h"

namespace engine::web {

// The program's directories on the browser's IndexedDB (Emscripten's IDBFS), so that what is saved
// outlives the tab. start() mounts them and begins reading what earlier visits saved; ready() says
// when that first attempt is over, and the program opens no scene before. From then on every
// change that engine::storage reports is merged into IndexedDB file by file, so that two tabs
// never delete each other's files; a merge that fails is tried again, later each time, until it
// works.
void startPersistentStorage(const storage::Directories& directories);
bool persistentStorageReady();

// What keeps the browser's storage from holding the files, while it lasts.
struct StorageProblem {
  bool reading = false;  // the files saved on earlier visits are not read yet; else the latest
                         // changes are not written there yet
  storage::StorageError::Code code = storage::StorageError::Code::Other;
};
std::optional<StorageProblem> persistentStorageProblem();

// A record in the browser's storage that could not be used (its time is not a date, it holds no
// file): left out, so that every other file reads and writes as usual.
struct SkippedRecord {
  std::string path;
  std::string why;
};
std::vector<SkippedRecord> persistentStorageSkipped();

}  // namespace engine::web
