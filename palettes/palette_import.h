#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "palettes/palitra.h"

namespace Program::UI {

// What became of a palette file that came from outside (dropped on the window, taken from the
// device): the palette, when it read, and what the user is told, in both languages.
struct PaletteImport {
  std::optional<Palitra> palitra;
  std::string fileName;  // the stored file's name, when stored
  std::string russian;
  std::string english;
};

// Whether a file's name says it is a palette: ours (.pl) or another tool's (.gpl, .hex, .pal),
// in any case.
bool IsPaletteFileName(const std::string& fileName);

// Reads a palette's bytes in the format its name says: another tool's, or else ours. Throws the
// reader's error when they do not read.
Palitra ReadPalette(const std::string& fileName, std::span<const std::uint8_t> bytes);

// Reads a palette file of any of the formats the library lists, chosen by its name, and stores a
// copy in the palette directory under that name made safe (folders, odd characters and long names
// go; a taken name gets a number), so the library lists it from now on. Nothing stored is
// replaced; damaged bytes, or a name of no palette format, store nothing and say why.
PaletteImport ImportPalette(const std::string& outsideName, std::span<const std::uint8_t> bytes);

}  // namespace Program::UI
