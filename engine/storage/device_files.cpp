/*
 * Keeps one process-wide pointer, null until the setter runs, and neither owns nor locks it.
 */
#include "engine/storage/device_files.h"

namespace engine::storage {

namespace {
DeviceFiles*& current() {
  static DeviceFiles* files = nullptr;
  return files;
}
}  // namespace

DeviceFiles* deviceFiles() { return current(); }

void setDeviceFiles(DeviceFiles* files) { current() = files; }

}  // namespace engine::storage
