#include "scenes/stored_files.h"

#include <chrono>

#include "editor/recovery_files.h"
#include "engine/storage/storage.h"
#include "files/file_system.h"
#include "palettes/menu_paltira.h"

namespace scenes {

namespace {
// Far longer than any write of ours takes, even on a slow disk.
constexpr std::chrono::minutes kUnfinishedAfter{5};
}  // namespace

void removeUnfinishedWrites() {
  const engine::storage::Directories& directories = engine::storage::directories();
  for (const auto& directory :
       {directories.persistentData / FileSystem::DirectoryName,
        directories.persistentData / Program::UI::MenuPaltira::nameDirectory,
        directories.persistentData / Program::Editor::RecoveryFiles::DirectoryName,
        directories.appData}) {
    engine::storage::removeLeftoverTemporaryFiles(directory, kUnfinishedAfter);
  }
}

}  // namespace scenes
