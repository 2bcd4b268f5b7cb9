/*
 * Forwards each disk operation to one POSIX call, handing back its result with errno left for the
 * caller to read. Callers reach these through disk(), which returns the Disk last given to
 * useDisk, or one shared SystemDisk while that pointer is null.
 */
#include "engine/storage/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace engine::storage {

int SystemDisk::create(const std::filesystem::path& path) {
  // O_EXCL makes the call fail with EEXIST even when only a dangling symbolic link has the name.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

ssize_t SystemDisk::write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int SystemDisk::sync(int fd) { return ::fsync(fd); }

int SystemDisk::close(int fd) { return ::close(fd); }

int SystemDisk::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  return std::rename(from.c_str(), to.c_str());
}

int SystemDisk::link(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::link(from.c_str(), to.c_str());
}

int SystemDisk::syncDirectory(const std::filesystem::path& directory) {
  // O_DIRECTORY refuses anything but a directory, so a plain file fails here.
  int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int result = ::fsync(fd);
  ::close(fd);
  return result;
}

namespace {
// Read by the background writer's thread too.
std::atomic<Disk*>& current() {
  static std::atomic<Disk*> chosen = nullptr;
  return chosen;
}
}  // namespace

void useDisk(Disk* disk) { current() = disk; }

Disk& disk() {
  static SystemDisk* system = new SystemDisk;  // never destroyed: writes may come late at exit
  Disk* chosen = current();
  return chosen != nullptr ? *chosen : *system;
}

}  // namespace engine::storage
