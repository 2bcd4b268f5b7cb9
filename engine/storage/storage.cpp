#include "engine/storage/storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

namespace engine::storage {

namespace fs = std::filesystem;

namespace {

std::optional<Directories>& current() {
  static std::optional<Directories> dirs;
  return dirs;
}

std::function<void()>& changeListener() {
  static std::function<void()> listener;
  return listener;
}

void changed() {
  if (changeListener()) changeListener()();
}

long long& writeBudget() {
  static long long budget = -1;
  return budget;
}

struct SlowDisk {
  std::size_t pieceBytes = 0;  // 0: writes go at once
  std::chrono::microseconds pause{0};
};
SlowDisk& slowDisk() {
  static SlowDisk disk;
  return disk;
}

fs::path xdgBase(const char* variable, const char* fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    throw StorageError(std::string("cannot find the home directory for ") + variable);
  }
  return fs::path(home) / fallbackUnderHome;
}

std::string reason(int error) { return std::strerror(error); }

// Writes all of the bytes, or throws; honours the injected failure and slowness for tests.
void writeAll(int fd, std::span<const std::uint8_t> bytes, const fs::path& shownAs) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t chunk = bytes.size() - done;
    long long& budget = writeBudget();
    if (budget >= 0) {
      if (budget == 0)
        throw StorageError("cannot write " + shownAs.string() + ": " + reason(ENOSPC));
      chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(budget));
    }
    const SlowDisk& slow = slowDisk();
    if (slow.pieceBytes > 0) chunk = std::min(chunk, slow.pieceBytes);
    ssize_t written = ::write(fd, bytes.data() + done, chunk);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw StorageError("cannot write " + shownAs.string() + ": " + reason(errno));
    }
    if (budget >= 0) budget -= written;
    done += static_cast<std::size_t>(written);
    if (slow.pieceBytes > 0) std::this_thread::sleep_for(slow.pause);
  }
}

std::string temporarySuffix() {
  static std::mt19937 random{std::random_device{}()};
  return ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(random() % 1000000);
}

}  // namespace

Directories userDirectories(std::string_view appName) {
  return {xdgBase("XDG_DATA_HOME", ".local/share") / appName,
          xdgBase("XDG_CONFIG_HOME", ".config") / appName};
}

Directories directoriesUnder(const fs::path& root) { return {root, root}; }

void setDirectories(Directories directories) { current() = std::move(directories); }

const Directories& directories() {
  if (!current()) throw StorageError("the program has not said where to keep its files");
  return *current();
}

void ensureDirectory(const fs::path& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error || !fs::is_directory(directory)) {
    throw StorageError("cannot create the directory " + directory.string() + ": " +
                       (error ? error.message() : "a file of that name is in the way"));
  }
}

void writeFileReplacing(const fs::path& path, std::span<const std::uint8_t> bytes) {
  fs::path temporary = path;
  temporary += temporarySuffix();
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw StorageError("cannot write " + path.string() + ": " + reason(errno));
  try {
    writeAll(fd, bytes, path);
    if (::fsync(fd) != 0)
      throw StorageError("cannot write " + path.string() + ": " + reason(errno));
  } catch (...) {
    ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    throw StorageError("cannot write " + path.string() + ": " + reason(error));
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    throw StorageError("cannot replace " + path.string() + ": " + reason(error));
  }
  changed();
}

std::vector<std::uint8_t> readFile(const fs::path& path, std::uintmax_t maxBytes) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(path, error);
  if (error) throw StorageError("cannot read " + path.string() + ": " + error.message());
  if (size > maxBytes) {
    throw StorageError("cannot read " + path.string() + ": it is larger than " +
                       std::to_string(maxBytes) + " bytes");
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    throw StorageError("cannot read " + path.string());
  }
  return bytes;
}

std::vector<fs::path> listFiles(const fs::path& directory, std::string_view suffix) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.size() >= suffix.size() && name.ends_with(suffix) && it->is_regular_file(error)) {
      found.push_back(it->path());
    }
  }
  if (error) throw StorageError("cannot list " + directory.string() + ": " + error.message());
  std::sort(found.begin(), found.end());
  return found;
}

void removeFile(const fs::path& path) {
  std::error_code error;
  if (!fs::remove(path, error)) {
    throw StorageError("cannot delete " + path.string() + ": " +
                       (error ? error.message() : "there is no such file"));
  }
  changed();
}

void setChangeListener(std::function<void()> listener) { changeListener() = std::move(listener); }

void failWritesAfter(long long bytes) { writeBudget() = bytes; }

void slowWrites(std::size_t pieceBytes, std::chrono::microseconds pause) {
  slowDisk() = {pieceBytes, pause};
}

}  // namespace engine::storage
