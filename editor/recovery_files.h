#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "editor/carried_work.h"
#include "engine/graphics/texture.h"
#include "engine/math/vector.h"

namespace Program::Editor {

// Each model's current picture in a file of its own, so that work not saved outlives the process:
// a crash, a kill, a power loss, or a quit. Each running copy of the program (a window, a browser
// tab) keeps its files in a folder of its own, Recovery/<run>/<skin|item|block>.png in the
// persistent data directory, marked as in use while it runs; so two copies never write over each
// other's work, and the next start finds every folder whose copy has ended.
class RecoveryFiles {
 public:
  RecoveryFiles() = delete;

  static constexpr const char* DirectoryName = "Recovery";

  // The work as it was last changed, or as it was last saved to or loaded from a stored file:
  // work brought back that is the stored picture is not work the user had not saved.
  enum class Copy { Work, Stored };

  // In this run's folder, which the first call of the process makes and marks; throws
  // engine::storage::StorageError when it cannot.
  static std::filesystem::path PathOf(ModelKind kind, Copy copy = Copy::Work);
  // Hands the picture to the background writer; a failure, this run's folder's included, comes back
  // through its failures.
  static void Keep(ModelKind kind, engine::TexturePtr picture, Copy copy = Copy::Work);
  // Writes the picture at once; throws engine::storage::StorageError when it cannot.
  static void KeepNow(ModelKind kind, const engine::Texture& picture, Copy copy = Copy::Work);

  // A picture that a copy of the program left when it ended.
  struct Found {
    ModelKind kind;
    engine::TexturePtr work;
    engine::TexturePtr stored;  // that copy's stored picture of the model, if it had one
    std::filesystem::file_time_type changed;
  };
  // What the copies that ended left: the folders, held by this run until RemoveEnded, and the
  // pictures in them that read and have their model's size, newest first. A file that does not
  // is moved aside, out of the folder, under a name of its own (movedAside).
  struct Ended {
    std::vector<std::filesystem::path> folders;
    std::vector<Found> pictures;
    std::vector<std::string> movedAside;  // the new names, in Recovery/
  };
  // sizeOf gives each model's texture size.
  static Ended TakeEnded(const std::function<engine::Vec2Int(ModelKind)>& sizeOf);
  // Removes the folders taken, once what they held is kept elsewhere. Failures are logged.
  static void RemoveEnded(const Ended& ended);
};

}  // namespace Program::Editor
