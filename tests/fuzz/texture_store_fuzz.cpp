// The texture store over a directory that holds one file of the input's bytes, as the load and save
// panels list it: the file is listed, and its row gets the picture it decodes to when that is no
// larger than a model's texture, or none and a log line that names it.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "files/file_system.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  useFuzzDataDirectory("store");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path file = fs::path(FileSystem::Directory()) / "fuzz_64x64.png";
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  engine::log::Capture log;
  log.silence(true);
  FUZZ_CHECK(FileSystem::ListFiles() == std::vector<std::string>{"fuzz_64x64.png"});
  engine::TexturePtr picture = FileSystem::ReadPicture("fuzz_64x64.png");
  // The store takes no picture larger than a model's texture.
  auto decoded =
      engine::png::decode(std::span<const std::uint8_t>(data, size), FileSystem::MaxImportSide);

  if (auto* image = std::get_if<engine::png::Image>(&decoded)) {
    FUZZ_CHECK(picture && log.lines().empty());
    const engine::Texture& texture = *picture;
    FUZZ_CHECK(texture.width() == image->width && texture.height() == image->height);
    FUZZ_CHECK(std::equal(image->rgbaBottomUp.begin(), image->rgbaBottomUp.end(),
                          texture.pixels().begin(), texture.pixels().end()));
  } else {
    FUZZ_CHECK(!picture && log.lines().size() == 1);
    FUZZ_CHECK(log.lines()[0].level == engine::log::Level::Error &&
               log.lines()[0].text.find(file.string()) != std::string::npos);
  }
  return 0;
}
