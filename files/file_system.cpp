/*
 * Stores textures as PNG files in one directory under the persistent data and reads them back.
 * Saving and importing meet in FileName, which puts the picture's size into the name, and both
 * write the PNG encoded from the texture's pixels. SaveFile replaces a file of the same name and
 * size, while ImportFile goes through SaveNew, which numbers the name instead. Saving and listing
 * let StorageError reach the caller; ReadPicture and ImportFile catch it and return the reason.
 */
#include "files/file_system.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <variant>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "engine/text/utf8.h"

namespace {
// As many characters as the name fields take.
constexpr std::size_t kMaxNameCharacters = 40;
// Numbers tried for a name that is taken, before giving up.
constexpr int kMaxNameNumber = 999;

// The suffix must be lower case, since only the text's characters are lowered: "ab" matches the
// end of "xAB", but "AB" matches nothing. The length test comes first so that the iterator never
// moves before the start of the text.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         std::equal(suffix.begin(), suffix.end(),
                    text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char lower, char c) {
                      return lower == std::tolower(static_cast<unsigned char>(c));
                    });
}

// Drops a trailing _<digits>x<digits>, the size suffix of the store's own files.
std::string_view withoutSizeSuffix(std::string_view name) {
  // The last underscore counts, so "a_b_16x16" becomes "a_b". Both numbers need at least one
  // digit: "sky_64x" stays whole, and so does "sky_1x2x3", whose part after the first x is not all
  // digits.
  std::size_t underscore = name.rfind('_');
  if (underscore == std::string_view::npos) return name;
  std::string_view size = name.substr(underscore + 1);
  std::size_t x = size.find('x');
  auto digits = [](std::string_view part) {
    return !part.empty() &&
           std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (x == std::string_view::npos || !digits(size.substr(0, x)) || !digits(size.substr(x + 1)))
    return name;
  return name.substr(0, underscore);
}

bool isRefusedByFileSystems(char32_t c) {
  return std::u32string_view(U"/\\:*?\"<>|").find(c) != std::u32string_view::npos ||
         engine::text::utf8::isBidiControl(c);
}

bool isTrimmed(char c) { return c == '.' || c == ' '; }

// The device's name for a file, as messages show it.
constexpr std::size_t kMaxShownCharacters = 80;

using Code = engine::storage::StorageError::Code;

// Logs the same message it returns. The device's name is passed through keepPrintable before it
// enters the message.
ImportResult refuse(const std::string& deviceFileName, Code why, const std::string& reason) {
  std::string shown = engine::text::utf8::keepPrintable(deviceFileName, kMaxShownCharacters);
  ImportResult result{false, "", "cannot take \"" + shown + "\" from the device: " + reason, why};
  engine::log::error(result.message);
  return result;
}

}  // namespace

std::string FileSystem::Directory() {
  return engine::storage::directories().persistentData.string() + "/" + DirectoryName;
}

// Use this rather than Directory() before writing or listing, as it also ensures that the
// directory exists; a StorageError from that reaches the caller.
std::string FileSystem::CheckDirectory() {
  std::string directory = Directory();
  engine::storage::ensureDirectory(directory);
  return directory;
}

// NUL is tested apart because RefusedCharacter reports only slashes, so a name refused for it has
// no character to show.
bool FileSystem::IsUsableName(const std::string& name) {
  return RefusedCharacter(name).empty() && name.find('\0') == std::string::npos;
}

// Gives the first slash or backslash, "/" for "a/b\c", or an empty string when there is none.
// Searching bytes is enough, since in UTF-8 neither occurs inside a longer character.
std::string FileSystem::RefusedCharacter(const std::string& name) {
  std::size_t at = name.find_first_of("/\\");
  return at == std::string::npos ? std::string() : name.substr(at, 1);
}

// Removes text-direction controls and leading dots, leaving slashes for IsUsableName to refuse.
// Bytes that do not decode are kept as typed.
std::string FileSystem::SaveName(const std::string& typed) {
  std::string kept;
  for (std::size_t at = 0; at < typed.size();) {
    engine::text::utf8::Decoded c = engine::text::utf8::decodeAt(typed, at);
    if (!c.valid || !engine::text::utf8::isBidiControl(c.codePoint))
      kept.append(typed, at, c.length);
    at += c.length;
  }
  // Runs after the controls are gone, so a dot that stood behind one counts as leading too. For
  // "..." the search gives npos and the whole name is erased.
  kept.erase(0, kept.find_first_not_of('.'));
  return kept;
}

std::string FileSystem::SaveFile(const engine::Texture& texture, const std::string& typed) {
  std::string directory = CheckDirectory();
  std::string name = SaveName(typed);
  if (!IsUsableName(name)) {
    throw engine::storage::StorageError(
        Code::NameRefused, "cannot save \"" + name + "\": a file name cannot hold / or \\",
        RefusedCharacter(name));
  }
  // The size is part of the name: saving "sky" at 64x32 leaves a "sky" of 32x32 in place and
  // replaces only an earlier 64x32 one.
  std::string fileName = FileName(name, texture.width(), texture.height());
  engine::storage::writeFileReplacing(directory + "/" + fileName, engine::png::encode(texture));
  return fileName;
}

std::optional<std::string> FileSystem::SaveNew(const engine::Texture& texture,
                                               const std::string& name) {
  // The number goes before the size: "sky_64x32", then "sky-2_64x32", up to "sky-999_64x32".
  // ImportFile takes an empty result to mean that all of them are taken.
  return engine::storage::writeNewFile(
      CheckDirectory(),
      [&](int number) {
        return FileName(number == 1 ? name : name + "-" + std::to_string(number), texture.width(),
                        texture.height());
      },
      1, kMaxNameNumber, engine::png::encode(texture));
}

std::vector<std::string> FileSystem::ListFiles() {
  std::vector<std::string> names;
  // Only bare file names are returned, the form in which ReadPicture, ReadFile and Exists expect
  // them, as they add the directory themselves.
  for (const auto& path : engine::storage::listFiles(CheckDirectory(), Type))
    names.push_back(path.filename().string());
  return names;
}

engine::TexturePtr FileSystem::ReadPicture(const std::string& fileName, Program::Unreadable* why) {
  std::string path = Directory() + "/" + fileName;
  std::string problem;
  // Stands for a storage error other than TooLarge. A file too large to read and a picture with
  // too long a side are told apart below.
  Program::Unreadable reason = Program::Unreadable::CannotRead;
  try {
    auto decoded = engine::png::decode(
        engine::storage::readFile(path, engine::storage::kLargestReadFile), MaxImportSide);
    if (auto* image = std::get_if<engine::png::Image>(&decoded)) {
      auto texture = std::make_shared<engine::Texture>(image->width, image->height);
      texture->setPixels(image->width, image->height, std::move(image->rgbaBottomUp));
      return texture;
    }
    const auto& error = std::get<engine::png::DecodeError>(decoded);
    problem = error.message;
    reason =
        error.tooLarge ? Program::Unreadable::PictureTooLarge : Program::Unreadable::NotAPicture;
  } catch (const engine::storage::StorageError& error) {
    problem = error.what();
    if (error.code() == Code::TooLarge) reason = Program::Unreadable::TooLarge;
  }
  engine::log::error("skipped the texture file " + path + ": " + problem);
  if (why != nullptr) *why = reason;
  return nullptr;
}

// The error_code overload does not throw on a file system error; the answer is then false.
bool FileSystem::Exists(const std::string& fileName) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::path(Directory()) / fileName, error);
}

// Returns the stored bytes undecoded. Unlike ReadPicture, it lets a StorageError reach the caller.
std::vector<std::uint8_t> FileSystem::ReadFile(const std::string& fileName) {
  return engine::storage::readFile(Directory() + "/" + fileName, engine::storage::kLargestReadFile);
}

std::string FileSystem::FileName(const std::string& name, int width, int height) {
  return name + "_" + std::to_string(width) + "x" + std::to_string(height) + Type;
}

// The order matters: the size suffix is found only at the very end, so the type goes first.
// SaveNew adds the size again, so leaving it would give "sky_64x32_64x32".
std::string FileSystem::NameFromDeviceFile(const std::string& deviceFileName) {
  std::string_view name = deviceFileName;
  if (std::size_t slash = name.find_last_of("/\\"); slash != std::string_view::npos)
    name.remove_prefix(slash + 1);
  if (endsWithIgnoringCase(name, Type)) name.remove_suffix(std::string_view(Type).size());
  name = withoutSizeSuffix(name);

  std::string safe =
      engine::text::utf8::keepPrintable(name, kMaxNameCharacters, isRefusedByFileSystems);
  // Trimming follows the cut to 40 characters, which may itself leave a space or dot at the end.
  // For "..." first is the end and last the beginning, so the name comes out empty and "picture"
  // is used.
  auto first = std::find_if_not(safe.begin(), safe.end(), isTrimmed);
  auto last = std::find_if_not(safe.rbegin(), safe.rend(), isTrimmed).base();
  safe = first < last ? std::string(first, last) : std::string();
  return safe.empty() ? "picture" : safe;
}

// Checks the flags and the byte count before decoding, so an oversized file costs no decoding.
// Nothing is written until the picture has decoded.
ImportResult FileSystem::ImportFile(const engine::storage::PickedFile& file) {
  const std::string& deviceFileName = file.name;
  if (file.unreadable) return refuse(deviceFileName, Code::Other, "the device would not read it");
  if (file.tooLarge || file.bytes.size() > MaxImportBytes) {
    return refuse(deviceFileName, Code::TooLarge,
                  "it is larger than " + std::to_string(MaxImportBytes) + " bytes");
  }
  auto decoded = engine::png::decode(file.bytes, MaxImportSide);
  if (auto* error = std::get_if<engine::png::DecodeError>(&decoded)) {
    if (error->tooLarge) {
      return refuse(deviceFileName, Code::TooLarge,
                    error->message + ", and a texture is at most " + std::to_string(MaxImportSide) +
                        " x " + std::to_string(MaxImportSide));
    }
    return refuse(deviceFileName, Code::Damaged,
                  "it is not a PNG picture (" + error->message + ")");
  }
  engine::png::Image& image = std::get<engine::png::Image>(decoded);
  engine::Texture texture(image.width, image.height);
  texture.setPixels(image.width, image.height, std::move(image.rgbaBottomUp));

  std::string name = NameFromDeviceFile(deviceFileName);
  std::string fileName;
  try {
    std::optional<std::string> taken = SaveNew(texture, name);
    if (!taken)
      return refuse(deviceFileName, Code::NameRefused, "too many files are named " + name);
    fileName = *taken;
  } catch (const engine::storage::StorageError& error) {
    // The storage's own code is passed on, so the caller can tell these failures apart.
    return refuse(deviceFileName, error.code(), error.what());
  }
  ImportResult result{true, fileName, "took " + fileName + " from the device", Code::Other};
  engine::log::info(result.message);
  return result;
}
