/*
 * Holds one process-wide pointer, null at first; setting another does not delete the one before.
 */
#include "engine/storage/file_manager.h"

namespace engine::storage {

namespace {
FileManager*& current() {
  static FileManager* manager = nullptr;
  return manager;
}
}  // namespace

FileManager* fileManager() { return current(); }

void setFileManager(FileManager* manager) { current() = manager; }

}  // namespace engine::storage
