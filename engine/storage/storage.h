#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/disk.h"

namespace engine::storage {

// A file operation that failed. The code says why, for the program to tell the user and for tests
// to check; the message names the file and the reason, for the log.
//
// Where it is caught: the storage and the stores above it (the texture store, the palette
// library's files, the options file) throw it and catch nothing; the handler of what the user did
// (a panel's button, a panel opening) catches it, logs it and tells the user on the panel, which
// stays open. What runs when no panel is there to say it (the options written as a scene ends)
// catches it and logs it. A listing skips a file that does not read, and logs it.
class StorageError : public std::runtime_error {
 public:
  enum class Code {
    NoSpace,        // the disk or the quota is full
    NoPermission,   // the user may not write or read there, or the disk is read-only
    NotADirectory,  // a file stands where a folder should be
    IsADirectory,   // a folder stands where the file should be
    NameRefused,    // the file system or the program cannot use the name
    NameTooLong,    // the file system takes no name that long
    NotFound,       // no such file
    TooLarge,       // larger than the program reads
    Damaged,        // the bytes are not what the file should hold
    Other,          // anything else the system reports
  };

  // refused: for NameRefused, the character of the name that cannot be used, when one is to blame.
  StorageError(Code code, const std::string& message, std::string refused = {})
      : std::runtime_error(message), code_(code), refused_(std::move(refused)) {}

  Code code() const { return code_; }
  const std::string& refused() const { return refused_; }

 private:
  Code code_;
  std::string refused_;
};

// The code for a system error number.
StorageError::Code codeOf(int error);
// The code for a failure of std::filesystem.
StorageError::Code codeOf(const std::error_code& error);

// Where the program keeps its files: the persistent data directory (the user's textures and
// palettes) and the app's data directory (its options).
struct Directories {
  std::filesystem::path persistentData;
  std::filesystem::path appData;
};

// Per-user directories under the XDG base directories ($XDG_DATA_HOME and $XDG_CONFIG_HOME when
// they are absolute paths, else ~/.local/share and ~/.config), each in a folder named appName.
Directories userDirectories(std::string_view appName);
// Both under one directory, for tests and portable use.
Directories directoriesUnder(const std::filesystem::path& root);

void setDirectories(Directories directories);
const Directories& directories();

// Replaces a file whole: the bytes go to a temporary file beside it (named as
// isTemporaryFileName tells), which is flushed to disk and then renamed over the old one, and the
// directory is flushed after the rename; so a failed or interrupted write leaves the old file as it
// was, and a finished one stays after a power loss. A symbolic link is written through to its
// file, and the file replaced keeps its permissions.
void writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Writes a new file under the first of the names nameFor(first), nameFor(first + 1), ...,
// nameFor(last) in the directory that nothing holds, and returns that name; none when all are
// taken. A name is claimed only if it is free at that moment (the whole file, already on the disk
// under a temporary name, is linked there), so two writers at once, in this process or another,
// never take the same name, and nobody sees the file half-written. Throws StorageError when the
// disk fails.
std::optional<std::string> writeNewFile(const std::filesystem::path& directory,
                                        const std::function<std::string(int)>& nameFor, int first,
                                        int last, std::span<const std::uint8_t> bytes);

// The whole file; refuses files larger than maxBytes before reading them.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The largest picture or palette file the program reads: far above any it makes (a 64 x 64
// picture is at most 16 KiB, a palette a few hundred bytes), so a larger file is not one of ours
// and is refused from its size, unread.
inline constexpr std::uintmax_t kLargestReadFile = 1u << 20;

// The regular files directly in a directory whose names end with the suffix, sorted by name.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& directory,
                                             std::string_view suffix);

void ensureDirectory(const std::filesystem::path& directory);

// Deletes a file; throws StorageError naming it when that fails.
void removeFile(const std::filesystem::path& path);

// Whether a file name is one of the temporary files that writeFileReplacing makes.
bool isTemporaryFileName(std::string_view fileName);
// Removes the temporary files left in a directory by writes that never finished: those whose
// writing process is gone, and any older than maxAge (a process of that number may have come
// since). A write in progress in another running copy of the program is left alone. Returns how
// many were removed; failures are logged, never thrown.
int removeLeftoverTemporaryFiles(const std::filesystem::path& directory,
                                 std::chrono::seconds maxAge);

// Called after every write or delete that changed a file, so that a platform whose files live in
// memory (the browser's) can copy them to lasting storage. The desktop needs none; empty removes
// it.
void setChangeListener(std::function<void()> listener);

}  // namespace engine::storage
