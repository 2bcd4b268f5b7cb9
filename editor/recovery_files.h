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

  // The work as it was last changed, or as it was last saved to or loaded from a stored file:
  // work brought back that is the stored picture is not work the user had not saved.
  enum class Copy { Work, Stored };

  static std::filesystem::path PathOf(ModelKind kind, Copy copy = Copy::Work);
  // Hands the picture to the background writer; a failure comes back through its failures.
  static void Keep(ModelKind kind, engine::TexturePtr picture, Copy copy = Copy::Work);
  // The kept picture, when there is one of this size that reads; any other is named in the log.
  static engine::TexturePtr Read(ModelKind kind, int width, int height, Copy copy = Copy::Work);
};

}  // namespace Program::Editor
