#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/storage/storage.h"

namespace engine::storage {

// Writes files away from the frame. The caller hands over a path and a way to make the bytes and
// goes on; a thread of its own makes them and replaces the file (writeFileReplacing), one file
// after another. What is handed over for a path not yet written replaces what waited for it, so
// only the newest is written. Where the platform has no threads (the browser) it writes at once.
class BackgroundWriter {
 public:
  using Bytes = std::function<std::vector<std::uint8_t>()>;

  // The process's writer. Whoever ends the process flushes it first.
  static BackgroundWriter& instance();

  void write(std::filesystem::path path, Bytes bytes);
  // Waits until everything handed over so far is written or has failed.
  void flush();
  // Whether something handed over is not written yet.
  bool writing();
  // The failures since the last call, oldest first, for the caller's thread to report.
  std::vector<StorageError> takeFailures();
  // A write that failed before it could be handed over (its path could not be made), reported with
  // the others.
  void reportFailure(StorageError error);

  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

 private:
  BackgroundWriter() = default;
};

}  // namespace engine::storage
