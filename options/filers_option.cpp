/*
 * Keeps the option values in one file in the app's data directory. SaveFile encodes a FileOption
 * as a class record with a single Options member and replaces the file with it. LoadFile reads the
 * file back through Decode, or returns none when it does not exist.
 */
#include "options/filers_option.h"

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace Program::Option {

namespace {

// Encode writes this name and Decode insists on it, so after a change here Decode throws for files
// stored earlier.
constexpr const char* kClass = "Program.Option.FileOption";
// An options file holds a few dozen bytes.
constexpr std::uintmax_t kMaxFileBytes = 1u << 16;

std::filesystem::path FilePath() {
  return engine::storage::directories().appData /
         (std::string(FilersOption::NameFile) + "." + FilersOption::Type);
}

}  // namespace

std::vector<std::uint8_t> FilersOption::Encode(const FileOption& fileOption) {
  engine::nrbf::Class root{kClass, kLibrary, {}};
  // An absent list is written as a null value, which Decode turns back into a FileOption without
  // Options.
  Boxed options = fileOption.Options ? Boxed(*fileOption.Options) : Boxed();
  root.members.push_back({"Options", engine::nrbf::MemberType::ObjectArray, options});
  return engine::nrbf::write(root);
}

FileOption FilersOption::Decode(std::span<const std::uint8_t> bytes) {
  engine::nrbf::Class root = engine::nrbf::read(bytes);
  if (root.name != kClass) {
    throw engine::nrbf::Error(engine::nrbf::Fault::WrongType,
                              "the options file holds a " + root.name + ", not a " + kClass);
  }
  const Boxed& options = root.member("Options");
  if (options.isNull()) return FileOption{};
  return FileOption{options.objectArray()};
}

void FilersOption::SaveFile(const FileOption& fileOption) {
  std::filesystem::path file = FilePath();
  engine::storage::ensureDirectory(file.parent_path());
  engine::storage::writeFileReplacing(file, Encode(fileOption));
}

std::optional<FileOption> FilersOption::LoadFile() {
  std::filesystem::path file = FilePath();
  if (!std::filesystem::exists(file)) {
    engine::log::info("1");
    return std::nullopt;
  }
  return Decode(engine::storage::readFile(file, kMaxFileBytes));
}

}  // namespace Program::Option
