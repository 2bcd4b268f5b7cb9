#pragma once

#include <filesystem>

#include "editor/carried_work.h"
#include "engine/graphics/texture.h"

namespace Program::Editor {

// Each model's current picture in a file of its own, Recovery/<skin|item|block>.png in the
// persistent data directory, so that work not saved outlives the process: a crash, a kill, a
// power loss, or a quit.
class RecoveryFiles {
 public:
  RecoveryFiles() = delete;

  static constexpr const char* DirectoryName = "Recovery";

  static std::filesystem::path PathOf(ModelKind kind);
  // Hands the picture to the background writer; a failure comes back through its failures.
  static void Keep(ModelKind kind, engine::TexturePtr picture);
  // The kept picture, when there is one of this size that reads; any other is named in the log.
  static engine::TexturePtr Read(ModelKind kind, int width, int height);
};

}  // namespace Program::Editor
