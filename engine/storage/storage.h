#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine::storage {

// A file operation that failed; the message names the file and the reason.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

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

// Replaces a file whole: the bytes go to a temporary file beside it, which is flushed to disk and
// then renamed over the old one, so a failed or interrupted write leaves the old file as it was.
void writeFileReplacing(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// The whole file; refuses files larger than maxBytes before reading them.
std::vector<std::uint8_t> readFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// The regular files directly in a directory whose names end with the suffix, sorted by name.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& directory,
                                             std::string_view suffix);

void ensureDirectory(const std::filesystem::path& directory);

// Deletes a file; throws StorageError naming it when that fails.
void removeFile(const std::filesystem::path& path);

// Called after every write or delete that changed a file, so that a platform whose files live in
// memory (the browser's) can copy them to lasting storage. The desktop needs none; empty removes
// it.
void setChangeListener(std::function<void()> listener);

// For tests of the failure paths: makes the next writes fail after writing the given number of
// bytes, as a full disk would. Negative switches it off.
void failWritesAfter(long long bytes);

// For tests of interrupted writes: each file is written in pieces of at most pieceBytes with a
// pause after each, as on a slow disk, so that a test can stop the process part-way. Zero switches
// it off.
void slowWrites(std::size_t pieceBytes, std::chrono::microseconds pause);

}  // namespace engine::storage
