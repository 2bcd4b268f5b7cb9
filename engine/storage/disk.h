#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace engine::storage {

// The system calls through which the storage writes files. Each returns as its system call does
// (-1 and errno on failure). Tests stand a faulty disk in (a full one, a slow one) through useDisk.
class Disk {
 public:
  virtual ~Disk() = default;
  // Creates a new file for writing; fails if it exists.
  virtual int create(const std::filesystem::path& path) = 0;
  virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
  virtual int sync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Gives a file a second name; fails with EEXIST if that name is taken.
  virtual int link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Flushes a directory's entries, so that a rename in it lasts.
  virtual int syncDirectory(const std::filesystem::path& directory) = 0;
};

// The operating system's own.
class SystemDisk : public Disk {
 public:
  int create(const std::filesystem::path& path) override;
  ssize_t write(int fd, const void* data, std::size_t size) override;
  int sync(int fd) override;
  int close(int fd) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int link(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int syncDirectory(const std::filesystem::path& directory) override;
};

// The disk the storage writes through; null puts the system's back. The caller keeps the disk
// alive while it is in use.
void useDisk(Disk* disk);
Disk& disk();

}  // namespace engine::storage
