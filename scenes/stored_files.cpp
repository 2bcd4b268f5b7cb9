#include "scenes/stored_files.h"

#include <chrono>
#include <filesystem>
#include <vector>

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
  const std::filesystem::path recovery =
      directories.persistentData / Program::Editor::RecoveryFiles::DirectoryName;
  std::vector<std::filesystem::path> folders{
      directories.persistentData / FileSystem::DirectoryName,
      directories.persistentData / Program::UI::MenuPaltira::nameDirectory, recovery,
      directories.appData};
  // Each run keeps its recovery files in a folder of its own.
  std::error_code error;
  for (std::filesystem::directory_iterator it(recovery, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code entryError;
    if (it->is_directory(entryError)) folders.push_back(it->path());
  }
  for (const auto& directory : folders)
    engine::storage::removeLeftoverTemporaryFiles(directory, kUnfinishedAfter);
}

}  // namespace scenes
