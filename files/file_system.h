#pragma once

#include <string>
#include <vector>

#include "engine/graphics/texture.h"

// One stored texture file: its name with the size suffix and extension, and its picture.
struct TextureFile {
  std::string Name;
  engine::TexturePtr Texture;
};

// The user's textures: PNG files named <name>_<width>x<height>.png in the directory "Textures" of
// the persistent data directory.
class FileSystem {
 public:
  FileSystem() = delete;

  static constexpr const char* DirectoryName = "Textures";
  static constexpr const char* Type = ".png";

  // Stores the texture under the typed name, replacing a file of the same name and size whole.
  // A name the store cannot use (one with a directory separator, or one the file system refuses)
  // writes nothing and is reported in the log; returns whether the file was written.
  static bool SaveFile(const engine::Texture& texture, const std::string& name);
  // Every stored texture that reads and decodes, by file name; a file that does not is left out
  // and named in the log.
  static std::vector<TextureFile> LoadFiles();

  // The texture directory: the persistent data directory followed by "/Textures".
  static std::string Directory();

  // Whether a typed name can be stored at all.
  static bool IsUsableName(const std::string& name);

 private:
  static std::string CheckDirectory();
};
