#pragma once

#include "engine/storage/file_manager.h"

namespace engine::sdl {

// The desktop's file manager, asked through the system's handler of file: URLs.
class SystemFileManager : public storage::FileManager {
 public:
  bool showFolder(const std::filesystem::path& folder) override;
};

}  // namespace engine::sdl
