/*
 * Writes, reads, lists and deletes files so that a name either holds complete bytes or an error is
 * thrown. Both writers first fill and flush a temporary file beside the destination; one then
 * renames it into place, the other links it to a free name or, without links, fills the name
 * directly. Successful changes end in a call to the change listener, on the thread that made them.
 * The directories and the listener are process-wide state, and setDirectories must run before
 * directories() is read.
 */
#include "engine/storage/storage.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "engine/core/log.h"

namespace engine::storage {

namespace fs = std::filesystem;
using Code = StorageError::Code;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";

std::optional<Directories>& current() {
  static std::optional<Directories> dirs;
  return dirs;
}

std::function<void()>& changeListener() {
  static std::function<void()> listener;
  return listener;
}

void changed() {
  // Calling an empty std::function would throw, so having no listener is tested for first.
  if (changeListener()) changeListener()();
}

// A relative value is passed over: "data" in the variable with HOME=/home/u and ".local/share"
// gives /home/u/.local/share. HOME itself is needed only for this fallback, and must be absolute
// too.
fs::path xdgBase(const char* variable, const char* fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') {
    throw StorageError(Code::NotFound,
                       std::string("cannot find the home directory for ") + variable);
  }
  return fs::path(home) / fallbackUnderHome;
}

StorageError failure(const std::string& doing, const fs::path& path, int error) {
  return StorageError(codeOf(error), doing + " " + path.string() + ": " + std::strerror(error));
}

StorageError failure(const std::string& doing, const fs::path& path, const std::error_code& error) {
  return StorageError(codeOf(error), doing + " " + path.string() + ": " + error.message());
}

// Writes all of the bytes, or throws.
void writeAll(Disk& disk, int fd, std::span<const std::uint8_t> bytes, const fs::path& shownAs) {
  // A write may take fewer bytes than asked: of 10 bytes it may take 4, and the next call then
  // offers the 6 from offset 4. A signal that interrupts it before any byte is taken is simply
  // retried.
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = disk.write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      throw failure("cannot write", shownAs, errno);
    }
    // A write that takes nothing and reports no error would loop for ever: a full disk.
    if (written == 0) throw failure("cannot write", shownAs, ENOSPC);
    done += static_cast<std::size_t>(written);
  }
}

// Makes endings such as ".tmp-4711-52": the process number, then a random number below 1000000.
// Each thread has its own generator, so concurrent writers share no random state. The form must
// stay in step with writerOf, which parses it.
std::string temporarySuffix() {
  thread_local std::mt19937 random{std::random_device{}()};
  return std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" +
         std::to_string(random() % 1000000);
}

// The process number in a temporary file's name, if it has one.
std::optional<pid_t> writerOf(std::string_view fileName) {
  // The last mark counts, since the user's part of the name may contain the same text. For
  // "a.png.tmp-4711-52" the rest is "4711-52", which yields 4711.
  std::size_t mark = fileName.rfind(kTemporaryMark);
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view rest = fileName.substr(mark + kTemporaryMark.size());
  long long pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (ec != std::errc() || end == rest.data() || pid <= 0 || *end != '-') return std::nullopt;
  long long number = 0;
  auto [numberEnd, numberEc] = std::from_chars(end + 1, rest.data() + rest.size(), number);
  // The second number must reach the very end of the name, so "a.tmp-4711-5x" is not taken for a
  // temporary file and the cleanup leaves it alone.
  if (numberEc != std::errc() || numberEnd == end + 1 || numberEnd != rest.data() + rest.size())
    return std::nullopt;
  return static_cast<pid_t>(pid);
}

// Signal 0 delivers nothing and only checks that the process exists; EPERM means that it does, but
// belongs to another user.
bool isRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

Code codeOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Code::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS:
      return Code::NoPermission;
    case ENOTDIR:
      return Code::NotADirectory;
    case EISDIR:
      return Code::IsADirectory;
    case ENAMETOOLONG:
      return Code::NameTooLong;
    case EINVAL:
    case EILSEQ:
      return Code::NameRefused;
    case ENOENT:
      return Code::NotFound;
    default:
      return Code::Other;
  }
}

Code codeOf(const std::error_code& error) {
  // Only these two categories carry errno numbers here; a value from another category could match
  // one by chance and be given the wrong reason.
  return error.category() == std::generic_category() || error.category() == std::system_category()
             ? codeOf(error.value())
             : Code::Other;
}

Directories userDirectories(std::string_view appName) {
  return {xdgBase("XDG_DATA_HOME", ".local/share") / appName,
          xdgBase("XDG_CONFIG_HOME", ".config") / appName};
}

Directories directoriesUnder(const fs::path& root) { return {root, root}; }

void setDirectories(Directories directories) { current() = std::move(directories); }

const Directories& directories() {
  if (!current())
    throw StorageError(Code::Other, "the program has not said where to keep its files");
  return *current();
}

void ensureDirectory(const fs::path& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) throw failure("cannot create the directory", directory, error);
  if (!fs::is_directory(directory, error)) {
    throw StorageError(Code::NotADirectory, "cannot create the directory " + directory.string() +
                                                ": a file of that name stands in its place");
  }
}

namespace {

// Fills a file just created and open as fd, flushes it to the disk and closes it; on failure
// removes it and throws, naming shownAs.
void fill(Disk& disk, int fd, const fs::path& created, std::span<const std::uint8_t> bytes,
          const fs::path& shownAs) {
  // The error is built from errno before the handler runs, so the close and unlink there cannot
  // alter the reason reported.
  try {
    writeAll(disk, fd, bytes, shownAs);
    if (disk.sync(fd) != 0) throw failure("cannot write", shownAs, errno);
  } catch (...) {
    disk.close(fd);
    ::unlink(created.c_str());
    throw;
  }
  // Closing can still report a failed write, so it counts as a failure of the whole file. errno is
  // saved because unlink may overwrite it.
  if (disk.close(fd) != 0) {
    int error = errno;
    ::unlink(created.c_str());
    throw failure("cannot write", shownAs, error);
  }
}

// The bytes in a new temporary file beside path, flushed to the disk; its name.
fs::path writeTemporary(Disk& disk, const fs::path& path, std::span<const std::uint8_t> bytes) {
  // Appending to the full path keeps the temporary file in the destination's directory, and rename
  // and link cannot cross file systems. Errors name the destination, which the user knows, and not
  // the temporary file.
  fs::path temporary = path;
  temporary += temporarySuffix();
  int fd = disk.create(temporary);
  if (fd < 0) throw failure("cannot write", path, errno);
  fill(disk, fd, temporary, bytes, path);
  return temporary;
}

// A directory that cannot be flushed (some file systems refuse it) only makes a new name less
// certain to survive a power loss.
void flushDirectoryOf(Disk& disk, const fs::path& path) {
  // A bare name such as "a.txt" has no parent path, so the current directory is flushed instead.
  fs::path directory = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // By now the file is in place under its name, so a failure is logged and not thrown; EINVAL, a
  // file system's refusal to sync a directory, is not even logged.
  if (disk.syncDirectory(directory) != 0 && errno != EINVAL) {
    engine::log::error("cannot flush the directory " + directory.string() + ": " +
                       std::strerror(errno));
  }
}

// Whether a failed link says the file system has no links at all, rather than that this one failed.
bool linksUnsupported(int error) {
  // EMLINK, too many links to one file, is treated the same way, because the fallback needs no
  // second link.
  return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

// Where the file system has no links: the name is created exclusively and then filled.
bool createAndFill(Disk& disk, const fs::path& path, std::span<const std::uint8_t> bytes) {
  // Exclusive creation both tests and claims the name in one step. False means only that the name
  // is taken, and the caller goes on to the next; if filling fails, fill removes the file and so
  // frees the name.
  int fd = disk.create(path);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    throw failure("cannot write", path, errno);
  }
  fill(disk, fd, path, bytes, path);
  return true;
}

// The file a link leads to, where it leads to one: renaming over the link itself would cut it, and
// leave the file the user meant as it was. A link that leads nowhere is replaced itself.
fs::path throughLinks(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(path, error)) return path;
  // canonical follows a whole chain of links and fails if the end does not exist, in which case
  // the link's own path is returned.
  fs::path target = fs::canonical(path, error);
  return error ? path : target;
}

}  // namespace

void writeFileReplacing(const fs::path& named, std::span<const std::uint8_t> bytes) {
  Disk& disk = storage::disk();
  // Resolved before the temporary file is made, so that it lands beside the real file and not
  // beside the link.
  fs::path path = throughLinks(named);
  fs::path temporary = writeTemporary(disk, path, bytes);
  // The file keeps who may read it: a private one must not come back readable by everyone.
  struct stat old {};
  // The mask keeps the permission bits and drops the file type. This comes before the rename, so
  // the new bytes never appear under the name with wider permissions. With no old file, the mode
  // from create stays.
  if (::stat(path.c_str(), &old) == 0) ::chmod(temporary.c_str(), old.st_mode & 07777);
  if (disk.rename(temporary, path) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    throw failure("cannot replace", path, error);
  }
  flushDirectoryOf(disk, path);
  changed();
}

std::optional<std::string> writeNewFile(const fs::path& directory,
                                        const std::function<std::string(int)>& nameFor, int first,
                                        int last, std::span<const std::uint8_t> bytes) {
  Disk& disk = storage::disk();
  // Written once, under a temporary name built from the first candidate, whichever number is
  // claimed in the end; trying further names by link costs no more data writes.
  fs::path temporary = writeTemporary(disk, directory / nameFor(first), bytes);
  bool linking = true;
  // With first 1 and last 3, and name 1 taken, the link fails with EEXIST and the loop claims 2 if
  // it is free. If first exceeds last, nothing is tried and the result is empty.
  for (int number = first; number <= last; ++number) {
    std::string name = nameFor(number);
    fs::path path = directory / name;
    bool claimed = false;
    if (linking) {
      if (disk.link(temporary, path) == 0) {
        claimed = true;
      } else if (linksUnsupported(errno)) {
        // Falls through to createAndFill for this same number, so no candidate is skipped, and the
        // later numbers do not try linking again.
        linking = false;
      } else if (errno != EEXIST) {
        int error = errno;
        ::unlink(temporary.c_str());
        throw failure("cannot write", path, error);
      }
    }
    try {
      if (!linking) claimed = createAndFill(disk, path, bytes);
    } catch (...) {
      ::unlink(temporary.c_str());
      throw;
    }
    // When the name was claimed by a link, removing the temporary name leaves the data in place
    // under the new one.
    if (claimed) {
      ::unlink(temporary.c_str());
      flushDirectoryOf(disk, path);
      changed();
      return name;
    }
  }
  ::unlink(temporary.c_str());
  return std::nullopt;
}

std::vector<std::uint8_t> readFile(const fs::path& path, std::uintmax_t maxBytes) {
  std::error_code error;
  // The size is checked before the buffer is allocated, so maxBytes also bounds the memory used. A
  // file exactly maxBytes long is accepted.
  std::uintmax_t size = fs::file_size(path, error);
  if (error) throw failure("cannot read", path, error);
  if (size > maxBytes) {
    throw StorageError(Code::TooLarge, "cannot read " + path.string() + ": it is larger than " +
                                           std::to_string(maxBytes) + " bytes");
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // If the file shrank after it was measured, the read comes up short and throws rather than
  // returning padded bytes.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    throw StorageError(Code::Other, "cannot read " + path.string());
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
  if (error) throw failure("cannot list", directory, error);
  // All in one directory: by name, compared as whole strings (paths compare part by part, slowly).
  std::sort(found.begin(), found.end(),
            [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
  return found;
}

void removeFile(const fs::path& path) {
  std::error_code error;
  // remove returns false without an error when nothing was there; that is reported as ENOENT, so
  // the caller gets NotFound.
  if (!fs::remove(path, error)) {
    if (error) throw failure("cannot delete", path, error);
    throw failure("cannot delete", path, ENOENT);
  }
  changed();
}

bool isTemporaryFileName(std::string_view fileName) { return writerOf(fileName).has_value(); }

int removeLeftoverTemporaryFiles(const fs::path& directory, std::chrono::seconds maxAge) {
  int removed = 0;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    std::optional<pid_t> writer = writerOf(name);
    // Kept apart from the iteration's error, so that one file that cannot be examined or removed
    // does not end the sweep.
    std::error_code entryError;
    if (!writer || !it->is_regular_file(entryError)) continue;
    auto written = it->last_write_time(entryError);
    if (entryError) continue;
    // A file stays only if it is both recent and its writer is alive. With maxAge of an hour, one
    // ten minutes old from a live process stays, one two hours old goes even so, and one from a
    // dead process goes at any age.
    if (now - written <= maxAge && isRunning(*writer)) continue;
    if (fs::remove(it->path(), entryError)) {
      engine::log::info("removed the unfinished file " + it->path().string());
      ++removed;
    } else if (entryError) {
      engine::log::error("cannot remove the unfinished file " + it->path().string() + ": " +
                         entryError.message());
    }
  }
  // A directory that does not exist yet has nothing to clean, so it is not logged.
  if (error && error != std::errc::no_such_file_or_directory)
    engine::log::error("cannot look for unfinished files in " + directory.string() + ": " +
                       error.message());
  // One notification covers the whole sweep, however many files went.
  if (removed > 0) changed();
  return removed;
}

void setChangeListener(std::function<void()> listener) { changeListener() = std::move(listener); }

}  // namespace engine::storage
