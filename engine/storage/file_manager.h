#pragma once

#include <filesystem>

namespace engine::storage {

// The system's file manager, on a platform where the program's files are the user's own (the
// desktop): shows a folder in it.
class FileManager {
 public:
  virtual ~FileManager() = default;
  // Asks the system to show the folder; false when it could not be asked.
  virtual bool showFolder(const std::filesystem::path& folder) = 0;
};

// The platform's file manager, or null where there is none to show (the browser, headless runs).
FileManager* fileManager();
void setFileManager(FileManager* manager);

}  // namespace engine::storage
