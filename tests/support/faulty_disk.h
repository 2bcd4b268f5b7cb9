#pragma once

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/background_writer.h"
#include "engine/storage/disk.h"

// A disk that goes wrong on request: it fills up after a number of bytes, fails one kind of call
// with a chosen error, or writes slowly in small pieces. It records the calls it is given. While it
// lives the storage writes through it, the writes in the background included; set its faults
// before handing work to the background writer, and read what it recorded after a flush.
class FaultyDisk : public engine::storage::SystemDisk {
 public:
  FaultyDisk() {
    engine::storage::BackgroundWriter::instance().flush();
    engine::storage::useDisk(this);
  }
  ~FaultyDisk() override {
    engine::storage::BackgroundWriter::instance().flush();
    engine::storage::useDisk(nullptr);
  }
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;

  // The writes fail with ENOSPC once this many bytes in all have been written; none: no limit.
  std::optional<long long> roomLeft;
  // An error number for every create, sync or rename call; 0: none.
  int createFails = 0;
  int syncFails = 0;
  int renameFails = 0;
  // An error number for every link call; 0: none (EPERM stands for a file system without links).
  int linkFails = 0;
  // Writes go in pieces of at most this many bytes, with a pause after each; 0: at once.
  std::size_t pieceBytes = 0;
  std::chrono::microseconds pause{0};

  // "create", "write", "sync", "close", "rename", "link", "sync directory", each with its path
  // where it has one.
  std::vector<std::string> calls;

  int create(const std::filesystem::path& path) override {
    std::lock_guard guard(mutex_);
    calls.push_back("create " + path.string());
    if (createFails != 0) return fail(createFails);
    return SystemDisk::create(path);
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    std::lock_guard guard(mutex_);
    calls.push_back("write");
    if (roomLeft) {
      if (*roomLeft <= 0) return fail(ENOSPC);
      size = std::min<std::size_t>(size, static_cast<std::size_t>(*roomLeft));
    }
    if (pieceBytes > 0) size = std::min(size, pieceBytes);
    ssize_t written = SystemDisk::write(fd, data, size);
    if (written > 0 && roomLeft) *roomLeft -= written;
    if (pieceBytes > 0) std::this_thread::sleep_for(pause);
    return written;
  }
  int sync(int fd) override {
    std::lock_guard guard(mutex_);
    calls.push_back("sync");
    if (syncFails != 0) return fail(syncFails);
    return SystemDisk::sync(fd);
  }
  int close(int fd) override {
    std::lock_guard guard(mutex_);
    calls.push_back("close");
    return SystemDisk::close(fd);
  }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    std::lock_guard guard(mutex_);
    calls.push_back("rename " + to.string());
    if (renameFails != 0) return fail(renameFails);
    return SystemDisk::rename(from, to);
  }
  int link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    std::lock_guard guard(mutex_);
    calls.push_back("link " + to.string());
    if (linkFails != 0) return fail(linkFails);
    return SystemDisk::link(from, to);
  }
  int syncDirectory(const std::filesystem::path& directory) override {
    std::lock_guard guard(mutex_);
    calls.push_back("sync directory " + directory.string());
    return SystemDisk::syncDirectory(directory);
  }

 private:
  std::mutex mutex_;  // the background writer's thread calls it too

  static int fail(int error) {
    errno = error;
    return -1;
  }
};
