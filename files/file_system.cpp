#include "files/file_system.h"

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"

namespace {
// Far above any texture this program makes; a bigger file is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
}  // namespace

std::string FileSystem::Directory() {
  return engine::storage::directories().persistentData.string() + "/" + DirectoryName;
}

std::string FileSystem::CheckDirectory() {
  std::string directory = Directory();
  engine::storage::ensureDirectory(directory);
  return directory;
}

bool FileSystem::IsUsableName(const std::string& name) {
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

bool FileSystem::SaveFile(const engine::Texture& texture, const std::string& name) {
  std::string directory = CheckDirectory();
  if (!IsUsableName(name)) {
    engine::log::error("cannot save \"" + name + "\": a file name cannot hold / or \\");
    return false;
  }
  std::string path = directory + "/" + name + "_" + std::to_string(texture.width()) + "x" +
                     std::to_string(texture.height()) + Type;
  try {
    engine::storage::writeFileReplacing(path, engine::png::encode(texture));
  } catch (const engine::storage::StorageError& error) {
    engine::log::error(error.what());
    return false;
  }
  return true;
}

std::vector<TextureFile> FileSystem::LoadFiles() {
  std::vector<TextureFile> files;
  for (const auto& path : engine::storage::listFiles(CheckDirectory(), Type)) {
    std::string problem;
    try {
      auto texture = std::make_shared<engine::Texture>(2, 2);
      if (engine::png::decodeInto(engine::storage::readFile(path, kMaxFileBytes), *texture, &problem)) {
        files.push_back({path.filename().string(), std::move(texture)});
        continue;
      }
    } catch (const engine::storage::StorageError& error) {
      problem = error.what();
    }
    engine::log::error("skipped the texture file " + path.string() + ": " + problem);
  }
  return files;
}
