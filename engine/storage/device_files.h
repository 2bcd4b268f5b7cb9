#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine::storage {

// A file the user chose on the device.
struct PickedFile {
  std::string name;  // as the device names it: outside input, maybe with folders, maybe empty
  std::vector<std::uint8_t> bytes;
  bool tooLarge = false;    // over the size asked for: the bytes were not read
  bool unreadable = false;  // the device would not give the bytes
};

// Files passed between the program and the user's device, on a platform whose own storage the
// user cannot see (the browser's): the user's own dialogs to keep a file and to choose one.
class DeviceFiles {
 public:
  virtual ~DeviceFiles() = default;
  // Hands the bytes to the user as a file of this name (the browser downloads it).
  virtual void offer(const std::string& fileName, std::span<const std::uint8_t> bytes) = 0;
  // Asks the user for a file of the given kinds ("image/png,.png"). The answer comes in a later
  // frame, before the frame's updates; none comes when the user cancels. A new pick replaces a
  // pending one.
  virtual void pick(const std::string& accept, std::size_t maxBytes,
                    std::function<void(PickedFile)> picked) = 0;
};

// The platform's device files, or null where the program's files are the user's own (the desktop).
DeviceFiles* deviceFiles();
void setDeviceFiles(DeviceFiles* files);

}  // namespace engine::storage
