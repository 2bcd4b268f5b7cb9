#pragma once

#include <optional>
#include <vector>

#include "options/option_object.h"

namespace Program::Option {

// The record the options file holds: one value per setting, in the controller's order.
struct FileOption {
  std::optional<std::vector<Boxed>> Options;
};

// Reads and writes "options.opt" in the app's data directory.
class FilersOption {
 public:
  FilersOption() = delete;

  static constexpr const char* NameFile = "options";
  static constexpr const char* Type = "opt";
  static constexpr const char* kLibrary =
      "blockpaint, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

  // Replaces the file whole; throws engine::storage::StorageError when it cannot be written.
  static void SaveFile(const FileOption& fileOption);
  // The stored record, or none (and the log line "1") when there is no file. Throws
  // engine::nrbf::Error for a file that does not read or whose root is not a FileOption.
  static std::optional<FileOption> LoadFile();

  // The file's bytes for a record, and the record of a file's bytes.
  static std::vector<std::uint8_t> Encode(const FileOption& fileOption);
  static FileOption Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace Program::Option
