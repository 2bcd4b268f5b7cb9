#pragma once

#include <functional>
#include <optional>

#include "engine/storage/device_files.h"

namespace engine::web {

// The device's files through the browser's own dialogs: a download for a file offered, and a file
// input for a file picked. A picked file arrives from the page between frames; deliver() hands it
// to the one who asked, at the start of a frame.
class BrowserFiles : public storage::DeviceFiles {
 public:
  BrowserFiles();
  ~BrowserFiles() override;
  BrowserFiles(const BrowserFiles&) = delete;
  BrowserFiles& operator=(const BrowserFiles&) = delete;

  void offer(const std::string& fileName, std::span<const std::uint8_t> bytes) override;
  void pick(const std::string& accept, std::size_t maxBytes,
            std::function<void(storage::PickedFile)> picked) override;

  // Called from the page when the user has chosen a file.
  void arrived(storage::PickedFile file);
  // Runs the pending answer, if a file has arrived for it; returns whether it ran.
  bool deliver();

 private:
  std::function<void(storage::PickedFile)> waiting_;
  std::optional<storage::PickedFile> arrived_;
};

}  // namespace engine::web
