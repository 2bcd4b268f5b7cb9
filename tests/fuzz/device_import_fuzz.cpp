// Taking a file from the user's device (the browser's load panel): the input's first line is the
// device's name for the file, the rest its bytes. Whatever they are, the store either keeps the
// decoded picture under a name it can use, beside the files it had, or keeps nothing and says why.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "engine/text/utf8.h"
#include "files/file_system.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

// Maps each file name to its size, so comparing two listings reveals a file added, removed or
// resized.
std::map<std::string, std::uintmax_t> listing(const fs::path& directory) {
  std::map<std::string, std::uintmax_t> files;
  for (const auto& entry : fs::directory_iterator(directory))
    files[entry.path().filename().string()] = entry.file_size();
  return files;
}

// Aborts unless the name is usable, printable UTF-8 of at most 40 characters with no dot or space
// at either end. The check for an empty name comes first because front() and back() need a
// character.
void checkName(const std::string& name) {
  FUZZ_CHECK(!name.empty() && FileSystem::IsUsableName(name));
  std::size_t characters = 0;
  // Counts code points, not bytes: 40 two-byte letters take 80 bytes and still pass.
  for (std::size_t at = 0; at < name.size(); ++characters) {
    auto c = engine::text::utf8::decodeAt(name, at);
    FUZZ_CHECK(c.valid && engine::text::utf8::isPrintable(c.codePoint));
    at += c.length;
  }
  FUZZ_CHECK(characters <= 40);
  FUZZ_CHECK(name.front() != '.' && name.front() != ' ' && name.back() != '.' &&
             name.back() != ' ');
}

}  // namespace

// libFuzzer calls this once before the first input, so the store's directory is set before
// anything asks for it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  useFuzzDataDirectory("import");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t newline = input.find('\n');
  engine::storage::PickedFile picked;
  // Without a newline, substr takes the whole input as the name and the bytes stay empty.
  picked.name = std::string(input.substr(0, newline));
  if (newline != std::string_view::npos) picked.bytes.assign(data + newline + 1, data + size);

  // Checked apart from the import, so naming is tested even when the bytes are no picture.
  checkName(FileSystem::NameFromDeviceFile(picked.name));

  // A store holding one file already, which the new one must not replace.
  const fs::path textures = FileSystem::Directory();
  fs::remove_all(textures);
  fs::create_directories(textures);
  // The temporary stream closes at the end of this statement, so the listing below sees the full
  // size.
  std::ofstream(textures / "picture_16x16.png") << "kept";
  const auto before = listing(textures);

  engine::log::Capture log;
  log.silence(true);
  ImportResult result = FileSystem::ImportFile(picked);
  auto after = listing(textures);
  // Holds for success and failure alike: a message for the user and exactly one log line.
  FUZZ_CHECK(!result.message.empty() && log.lines().size() == 1);
  FUZZ_CHECK(after.at("picture_16x16.png") == before.at("picture_16x16.png"));
  if (!result.stored) {
    FUZZ_CHECK(after == before && log.lines()[0].level == engine::log::Level::Error);
    return 0;
  }
  // Two files prove the new name differs from the kept one, even when a 16 by 16 picture called
  // "picture" would naturally take that name.
  FUZZ_CHECK(after.size() == 2 && after.contains(result.fileName));
  auto decoded = engine::png::decode(picked.bytes);
  FUZZ_CHECK(std::holds_alternative<engine::png::Image>(decoded));
  const auto& image = std::get<engine::png::Image>(decoded);
  FUZZ_CHECK(image.width <= FileSystem::MaxImportSide && image.height <= FileSystem::MaxImportSide);
  std::string suffix =
      "_" + std::to_string(image.width) + "x" + std::to_string(image.height) + ".png";
  FUZZ_CHECK(result.fileName.ends_with(suffix));
  // The suffix was just found at the end, so the subtraction cannot wrap. The 40 character limit
  // applies to the stem alone.
  std::string stem = result.fileName.substr(0, result.fileName.size() - suffix.size());
  checkName(stem);
  std::ifstream stored(textures / result.fileName, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stored)),
                                  std::istreambuf_iterator<char>());
  auto reread = engine::png::decode(bytes);
  // Compares pixels, not file bytes, so the store may encode the picture anew as long as nothing
  // in it changes.
  FUZZ_CHECK(std::holds_alternative<engine::png::Image>(reread) &&
             std::get<engine::png::Image>(reread).rgbaBottomUp == image.rgbaBottomUp);
  return 0;
}
