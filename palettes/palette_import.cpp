/*
 * Takes a palette file from outside into the palette directory and reports the outcome in two
 * languages. ImportPalette checks the name, parses the bytes and only then writes, so a refused
 * file leaves nothing behind. The outside name picks the parser, while the stored name is built
 * from its cleaned stem. Failures met on the way go through Refuse, which logs the exact reason
 * and returns a result without a palette.
 */
#include "palettes/palette_import.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/serialization/nrbf.h"
#include "engine/storage/storage.h"
#include "palettes/menu_paltira.h"
#include "palettes/palette_formats.h"
#include "palettes/palitra_file.h"

namespace Program::UI {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNameCharacters = 40;
constexpr int kMaxNameNumber = 999;

// The last part of an outside name, in letters, digits, '-', '_' and blanks only.
std::string SafeStem(const std::string& outsideName) {
  std::string name = outsideName;
  // Folders go before the extension, since a dot in a folder's name would otherwise cut off the
  // file's own. "art/My Pal.v2.gpl" becomes "My Pal.v2" and then, its dot dropped below, "My
  // Palv2".
  std::size_t slash = name.find_last_of("/\\");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  std::string safe;
  for (char c : name) {
    bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                c == '-' || c == '_' || (c == ' ' && !safe.empty());
    if (kept && safe.size() < kMaxNameCharacters) safe += c;
  }
  while (!safe.empty() && safe.back() == ' ') safe.pop_back();
  return safe.empty() ? "palette" : safe;
}

PaletteImport Refuse(const std::string& shown, const std::string& russianWhy,
                     const std::string& englishWhy, const std::string& logged) {
  engine::log::error("the palette " + shown + " was not taken: " + logged);
  return {std::nullopt, "", "Палитра " + shown + " не добавлена: " + russianWhy + ".",
          "The palette " + shown + " was not added: " + englishWhy + "."};
}

}  // namespace

// A name of no known text format falls through to our own reader, so callers that must refuse
// other files check IsPaletteFileName first.
Palitra ReadPalette(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  if (auto format = PaletteFormats::FormatOf(fileName)) return PaletteFormats::Read(*format, bytes);
  return PalitraFile::Read(bytes);
}

bool IsPaletteFileName(const std::string& fileName) {
  return PaletteFormats::LowerCaseExtension(fileName) == MenuPaltira::typeFile ||
         PaletteFormats::FormatOf(fileName).has_value();
}

PaletteImport ImportPalette(const std::string& outsideName, std::span<const std::uint8_t> bytes) {
  std::string stem = SafeStem(outsideName);
  std::string shown = "\"" + stem + "\"";
  // Asks about the outside name, because the stem has already lost its extension.
  if (!IsPaletteFileName(outsideName)) {
    return Refuse(shown, "это не файл палитры (.gpl, .hex, .pal, .pl)",
                  "it is not a palette file (.gpl, .hex, .pal, .pl)", "not a palette's name");
  }
  // Parsed in full before the storage is touched; the result is also what the caller gets back.
  Palitra palitra;
  try {
    palitra = ReadPalette(outsideName, bytes);
  } catch (const PaletteFormats::Error& error) {
    return Refuse(shown, "файл повреждён", "the file is damaged", error.what());
  } catch (const engine::nrbf::Error& error) {
    return Refuse(shown, "файл повреждён", "the file is damaged", error.what());
  }
  // The stored copy's extension is the format's own, in lower case.
  std::string extension = PaletteFormats::LowerCaseExtension(outsideName);
  try {
    fs::path directory = engine::storage::directories().persistentData / MenuPaltira::nameDirectory;
    engine::storage::ensureDirectory(directory);
    // The names tried run "sky.gpl", "sky-2.gpl" and so on up to 999. The bytes are stored as they
    // came, not written anew from the parsed palette, so the extension must stay that of their
    // format.
    std::optional<std::string> taken = engine::storage::writeNewFile(
        directory,
        [&](int number) {
          return number == 1 ? stem + extension : stem + "-" + std::to_string(number) + extension;
        },
        1, kMaxNameNumber, bytes);
    // An empty result means that no number was free, which is told apart from a storage error,
    // caught below.
    if (!taken) {
      return Refuse(shown, "слишком много палитр с этим именем", "too many palettes have this name",
                    "no free name");
    }
    std::string fileName = *taken;
    engine::log::info("added the palette " + fileName);
    return {std::move(palitra), fileName, "Палитра добавлена: " + fileName + ".",
            "Palette added: " + fileName + "."};
  } catch (const std::exception& error) {
    return Refuse(shown, "её не удалось сохранить", "it could not be stored", error.what());
  }
}

}  // namespace Program::UI
