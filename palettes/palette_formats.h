#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "palettes/palitra.h"

// The palette files that pixel artists share between tools: GIMP's .gpl, the plain .hex list (one
// RRGGBB a line) and JASC's .pal. Their colours are opaque. They come from outside: every reader
// checks what it reads and throws Error, naming the line, on anything it cannot take.
namespace PaletteFormats {

enum class Format { Gpl, Hex, JascPal };

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// More colours than any of these tools makes; a file with more is not taken for a palette.
inline constexpr std::size_t kMaxColors = 4096;

// A file's extension in lower case, as the formats are named, whatever case a tool wrote it in.
std::string LowerCaseExtension(const std::filesystem::path& file);

// The format that a file's extension names (any case), if it is one of these.
std::optional<Format> FormatOf(const std::filesystem::path& file);

Palitra Read(Format format, std::span<const std::uint8_t> bytes);

// The palette as a GIMP palette named `name`; alpha is not part of the format and is left out.
std::string WriteGpl(const Palitra& palitra, const std::string& name);

}  // namespace PaletteFormats
