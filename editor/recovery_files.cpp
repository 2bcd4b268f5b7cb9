/*
 * Stores model pictures as PNG files and reads them back, one path for each pair of kind and copy.
 * Keep and Read both build the path with PathOf, so they agree on the file. Keep leaves the
 * encoding to the background writer's callback, while Read does its work during the call and
 * answers null when there is no usable picture.
 */
#include "editor/recovery_files.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"

namespace Program::Editor {

namespace {

// A model's picture is a few kilobytes; far more is not one of ours.
constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

std::string NameOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::Skin:
      return "skin";
    case ModelKind::Item:
      return "item";
    case ModelKind::Block:
      return "block";
  }
  return "model";
}

}  // namespace

std::filesystem::path RecoveryFiles::PathOf(ModelKind kind, Copy copy) {
  // For the skin this gives skin.png or skin-stored.png, so neither copy overwrites the other.
  std::string name = NameOf(kind) + (copy == Copy::Stored ? "-stored.png" : ".png");
  return engine::storage::directories().persistentData / DirectoryName / name;
}

void RecoveryFiles::Keep(ModelKind kind, engine::TexturePtr picture, Copy copy) {
  std::filesystem::path path = PathOf(kind, copy);
  // The callback shares ownership of the texture but does not copy its pixels, so the picture must
  // stay unchanged until it is encoded.
  engine::storage::BackgroundWriter::instance().write(path, [path, picture] {
    engine::storage::ensureDirectory(path.parent_path());
    return engine::png::encode(*picture);
  });
}

engine::TexturePtr RecoveryFiles::Read(ModelKind kind, int width, int height, Copy copy) {
  std::filesystem::path path = PathOf(kind, copy);
  std::error_code error;
  // Having no file is the ordinary case and is not logged.
  if (!std::filesystem::exists(path, error)) return nullptr;
  std::string problem;
  try {
    auto picture = std::make_shared<engine::Texture>(width, height);
    if (engine::png::decodeInto(engine::storage::readFile(path, kMaxFileBytes), *picture, &problem,
                                std::max(width, height))) {
      // The side limit alone is not enough: for a 64 x 32 request it is 64, which a 64 x 64
      // picture also meets.
      if (picture->width() == width && picture->height() == height) return picture;
      problem = "it is not " + std::to_string(width) + " x " + std::to_string(height);
    }
  } catch (const engine::storage::StorageError& failure) {
    problem = failure.what();
  }
  engine::log::error("left the unsaved work in " + path.string() + " alone: " + problem);
  return nullptr;
}

}  // namespace Program::Editor
