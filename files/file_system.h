#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/model_kind.h"
#include "engine/graphics/texture.h"
#include "engine/storage/device_files.h"
#include "engine/storage/storage.h"
#include "program/storage_message.h"

// What became of a file taken from the user's device.
struct ImportResult {
  bool stored = false;
  std::string fileName;  // the stored file's name, when stored
  std::string message;   // for the log: what was stored, or why nothing was
  // Why nothing was stored, when nothing was.
  engine::storage::StorageError::Code failure = engine::storage::StorageError::Code::Other;
};

// The user's textures: PNG files named <name>_<width>x<height>.png in the directory "Textures" of
// the persistent data directory. Its operations throw engine::storage::StorageError when the
// storage fails; the panel that the user works in catches it and says so.
class FileSystem {
 public:
  FileSystem() = delete;

  static constexpr const char* DirectoryName = "Textures";
  static constexpr const char* Type = ".png";

  // Stores the texture under the typed name (as SaveName makes it), replacing a file of the same
  // name and size whole; returns the stored file's name. A name with a directory separator is
  // refused (code NameRefused) and writes nothing, as does one the file system refuses.
  static std::string SaveFile(const engine::Texture& texture, const std::string& name);
  // Stores the texture as a new file under the name, or under name-2, name-3, ... when a file
  // holds it, never replacing one; the stored file's name, or none when all of those are taken.
  static std::optional<std::string> SaveNew(const engine::Texture& texture,
                                            const std::string& name);
  // The names of the stored texture files, in order, none of them read. Makes the directory when
  // it is missing; throws when it cannot be made or read.
  static std::vector<std::string> ListFiles();
  // The picture of a stored file; none, and the file named in the log, when it does not read or
  // decode, or when its header promises a picture larger than any model's (found before decoding).
  // why, when given, then says which of these it was.
  static engine::TexturePtr ReadPicture(const std::string& fileName,
                                        Program::Unreadable* why = nullptr);

  // The texture directory: the persistent data directory followed by "/Textures".
  static std::string Directory();

  // Whether a typed name can be stored at all.
  static bool IsUsableName(const std::string& name);
  // The first character of the name that a file name cannot hold and a user can type ("/" or
  // "\\"), or none.
  static std::string RefusedCharacter(const std::string& name);
  // The name a typed one is stored under: without the characters that turn text around
  // (bidirectional controls, which can make "gnp.exe" of a name) and without leading dots, so that
  // "." or ".." never makes a hidden file.
  static std::string SaveName(const std::string& typed);

  // Whether a stored file of this name is there; a storage that cannot tell says no.
  static bool Exists(const std::string& fileName);
  // The bytes of a stored file; throws engine::storage::StorageError when it cannot be read.
  static std::vector<std::uint8_t> ReadFile(const std::string& fileName);

  // The stored file of a texture saved under a name: <name>_<width>x<height>.png.
  static std::string FileName(const std::string& name, int width, int height);

  // Taking files from the user's device: at most this many bytes, and pictures of at most
  // MaxImportSide pixels a side (the largest texture a model has).
  static constexpr std::size_t MaxImportBytes = engine::storage::kLargestReadFile;
  static constexpr int MaxImportSide = Program::Editor::kLargestTextureSide;

  // Stores a picture from the user's device. The bytes must decode as a PNG within the limits; what
  // is stored is the decoded picture, encoded anew. It is named after the device's file (see
  // NameFromDeviceFile); a name whose file exists gets a number, so nothing stored is replaced.
  static ImportResult ImportFile(const engine::storage::PickedFile& file);
  // A name the store can use, made from a device's file name: its folders, a .png extension and a
  // size suffix (_16x16) go; so do control characters, characters that file systems refuse and bad
  // UTF-8; dots and blanks at the ends go too, the rest is cut to 40 characters, and "picture"
  // stands in for an empty name.
  static std::string NameFromDeviceFile(const std::string& deviceFileName);

 private:
  static std::string CheckDirectory();
};
