#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/graphics/texture.h"
#include "palettes/palitra.h"

namespace scenes {

// The read-only data the scenes are built from. A missing or damaged file is an error that names
// the file, since the program cannot build its scenes without it.
class Assets {
 public:
  explicit Assets(std::filesystem::path directory) : directory_(std::move(directory)) {}

  const std::filesystem::path& directory() const { return directory_; }
  nlohmann::json json(const std::string& relativePath) const;
  engine::TexturePtr texture(const std::string& relativePath) const;
  // An interface icon from icons/, drawn crisp.
  engine::TexturePtr icon(const std::string& name) const;
  std::shared_ptr<const PalitraDataBase> palettes() const;
  // The program's icon, for its window: the desktop's 128-pixel one.
  engine::TexturePtr programIcon() const { return texture("program_icon.png"); }

 private:
  std::filesystem::path directory_;
};

// A colour written "#RRGGBB" or "#RRGGBBAA".
engine::Color parseColor(const std::string& text);

}  // namespace scenes
