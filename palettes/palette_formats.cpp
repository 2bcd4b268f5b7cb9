/*
 * Turns the bytes of three text palette formats into channel values from 0 to 1, and writes one of
 * the formats back. Read splits the bytes into lines; the parser for the format then trims them,
 * turns their fields into numbers 0..255 and feeds a Builder, whose Take hands over the finished
 * palette. Lines and fields are views into the caller's bytes, which must stay alive during the
 * parse. A refusal is thrown as Error from whatever depth finds it, so no half-read palette comes
 * back.
 */
#include "palettes/palette_formats.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

namespace PaletteFormats {

namespace {

// The text's lines without their line ends ("\n", "\r\n" or "\r") and without a leading
// byte-order mark.
std::vector<std::string_view> LinesOf(std::span<const std::uint8_t> bytes) {
  // The views returned point into `bytes`, not into copies. A line end that closes the text adds
  // no empty line after it, while blank lines inside are kept, so an index here still matches the
  // line number an editor shows.
  std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  if (text.find('\0') != std::string_view::npos) throw Error("it is not a text file");
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    std::size_t next = end + 1;
    // "\r\n" is one line end: without this step it would count as two, and the numbers in error
    // messages would double.
    if (text[end] == '\r' && next < text.size() && text[next] == '\n') ++next;
    text.remove_prefix(next);
  }
  return lines;
}

std::string_view Trimmed(std::string_view s) {
  constexpr std::string_view blank = " \t";
  std::size_t first = s.find_first_not_of(blank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

std::string LineError(std::size_t index, const std::string& what) {
  return "line " + std::to_string(index + 1) + ": " + what;
}

// Whitespace-separated fields of a line.
std::vector<std::string_view> FieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    line = Trimmed(line);
    if (line.empty()) return fields;
    std::size_t end = line.find_first_of(" \t");
    fields.push_back(line.substr(0, end));
    if (end == std::string_view::npos) return fields;
    line.remove_prefix(end);
  }
}

// The whole field must be the number: from_chars stops at the first character it can't use, so
// "12x" is caught by comparing `end`. "256", "-1" and an empty field give none as well.
std::optional<int> Channel(std::string_view field) {
  int value = 0;
  auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (ec != std::errc() || end != field.data() + field.size() || value < 0 || value > 255) {
    return std::nullopt;
  }
  return value;
}

constexpr std::size_t kMaxNameBytes = 64;

// Collects one palette. Colours go in through Add, which keeps the four channels equally long, and
// the result is moved out by Take, after which the builder is spent.
class Builder {
 public:
  void Add(int r, int g, int b, int a = 255) {
    // Checked before anything is pushed, so the limit also bounds the memory that a long file can
    // claim.
    if (palitra_.A.size() >= kMaxColors) {
      throw Error("it holds more than " + std::to_string(kMaxColors) + " colours");
    }
    for (auto [channel, value] :
         {std::pair{&palitra_.R, r}, {&palitra_.G, g}, {&palitra_.B, b}, {&palitra_.A, a}}) {
      channel->push_back(static_cast<float>(value) / 255.0f);
    }
  }
  // Outside text shown on a row and written into exports: control characters go, and a long
  // name stops at a whole character.
  void Name(std::string_view name) {
    std::string kept;
    for (char c : name) {
      if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) kept += c;
    }
    if (kept.size() > kMaxNameBytes) {
      // kept[end] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut
      // would split a character, so it moves back: a two-byte character at 63 and 64 is dropped
      // whole and 63 bytes stay.
      std::size_t end = kMaxNameBytes;
      while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80) --end;
      kept.resize(end);
    }
    palitra_.Name = std::move(kept);
  }
  Palitra Take() {
    if (palitra_.A.empty()) throw Error("it holds no colours");
    return std::move(palitra_);
  }

 private:
  Palitra palitra_;
};

// The colour in the first `count` fields of a line, each 0..255.
void AddFields(Builder& colors, const std::vector<std::string_view>& fields, std::size_t count,
               std::size_t index) {
  // With a count of 3 the alpha stays at 255, so the colour is opaque.
  std::array<int, 4> values{0, 0, 0, 255};
  for (std::size_t i = 0; i < count; ++i) {
    // Too few fields fail like a bad number; fields past `count` are ignored, which is how a
    // colour's name in a GIMP line gets through.
    std::optional<int> value = i < fields.size() ? Channel(fields[i]) : std::nullopt;
    if (!value)
      throw Error(LineError(index, "expected " + std::to_string(count) + " numbers 0..255"));
    values[i] = *value;
  }
  colors.Add(values[0], values[1], values[2], values[3]);
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Needs two characters already checked with IsHexDigit, as it reads both and ignores the parse
// result. "8F" gives 143.
int HexPair(std::string_view two) {
  int value = 0;
  std::from_chars(two.data(), two.data() + 2, value, 16);
  return value;
}

// GIMP: "GIMP Palette", header lines ("Name: ...", "Columns: ...", "Channels: RGBA" as some
// tools add it), comments after '#', then one colour a line, "R G B" and an optional name.
Palitra ReadGpl(const std::vector<std::string_view>& lines) {
  if (lines.empty() || Trimmed(lines[0]) != "GIMP Palette") {
    throw Error("it does not begin with \"GIMP Palette\"");
  }
  Builder colors;
  std::size_t channels = 3;
  bool inHeader = true;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = Trimmed(lines[i]);
    if (line.empty() || line.front() == '#') continue;
    std::size_t colon = line.find(':');
    // Only letters may stand before the colon, so a colour whose name has one, such as "12 0 0
    // sky: dawn", is not taken for a header.
    bool isHeader = colon != std::string_view::npos &&
                    std::all_of(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(colon),
                                [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
    if (inHeader && isHeader) {
      if (line.substr(0, colon) == "Name") {
        colors.Name(Trimmed(line.substr(colon + 1)));
      } else if (line.substr(0, colon) == "Channels") {
        std::string_view kind = Trimmed(line.substr(colon + 1));
        if (kind == "RGBA") {
          channels = 4;
        } else if (kind != "RGB") {
          throw Error(LineError(i, "unknown channels"));
        }
      }
      continue;
    }
    // The first colour ends the header for good: a later "Name: x" is parsed as a colour and
    // refused.
    inHeader = false;
    AddFields(colors, FieldsOf(line), channels, i);
  }
  return colors.Take();
}

// One RRGGBB a line, a '#' before it allowed; blank lines are skipped.
Palitra ReadHex(const std::vector<std::string_view>& lines) {
  Builder colors;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = Trimmed(lines[i]);
    if (line.empty()) continue;
    if (line.front() == '#') line.remove_prefix(1);
    // The length is tested after the '#' is gone and before the substr calls below rely on it;
    // short forms such as "F80" are refused.
    if (line.size() != 6 || !std::all_of(line.begin(), line.end(), IsHexDigit)) {
      throw Error(LineError(i, "expected six hexadecimal digits, RRGGBB"));
    }
    colors.Add(HexPair(line.substr(0, 2)), HexPair(line.substr(2, 2)), HexPair(line.substr(4, 2)));
  }
  return colors.Take();
}

// JASC: "JASC-PAL", the version "0100", the number of colours, then exactly that many "R G B"
// lines; blank lines after them are allowed.
Palitra ReadJascPal(const std::vector<std::string_view>& lines) {
  // At least three lines are required here, so the header lines can be indexed and `lines.size() -
  // 3` below can't wrap around.
  if (lines.size() < 3 || Trimmed(lines[0]) != "JASC-PAL") {
    throw Error("it does not begin with \"JASC-PAL\"");
  }
  if (Trimmed(lines[1]) != "0100") throw Error(LineError(1, "unknown version"));
  std::string_view countText = Trimmed(lines[2]);
  std::size_t count = 0;
  auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
  if (ec != std::errc() || end != countText.data() + countText.size() || count == 0 ||
      count > kMaxColors) {
    throw Error(LineError(2, "expected the number of colours, 1.." + std::to_string(kMaxColors)));
  }
  // Compared before parsing, so a file cut short is reported by its two counts and the loop stays
  // inside `lines`.
  if (lines.size() - 3 < count) {
    throw Error("it names " + std::to_string(count) + " colours and holds " +
                std::to_string(lines.size() - 3));
  }
  Builder colors;
  for (std::size_t i = 3; i < 3 + count; ++i) {
    std::vector<std::string_view> fields = FieldsOf(lines[i]);
    // AddFields would let extra fields pass; this format has no colour names, so exactly three are
    // demanded.
    if (fields.size() != 3) throw Error(LineError(i, "expected three numbers 0..255"));
    AddFields(colors, fields, 3, i);
  }
  for (std::size_t i = 3 + count; i < lines.size(); ++i) {
    if (!Trimmed(lines[i]).empty()) throw Error(LineError(i, "more colours than the file names"));
  }
  return colors.Take();
}

// Undoes the division in Builder::Add: values outside 0..1 are clamped and the rest rounded to
// nearest, so 0.5 becomes 127.5 and then 128.
int Byte(float channel) {
  if (!(channel >= 0)) return 0;  // NaN too
  return static_cast<int>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

}  // namespace

std::string LowerCaseExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 127 may have.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

std::optional<Format> FormatOf(const std::filesystem::path& file) {
  std::string extension = LowerCaseExtension(file);
  if (extension == ".gpl") return Format::Gpl;
  if (extension == ".hex") return Format::Hex;
  if (extension == ".pal") return Format::JascPal;
  return std::nullopt;
}

Palitra Read(Format format, std::span<const std::uint8_t> bytes) {
  std::vector<std::string_view> lines = LinesOf(bytes);
  switch (format) {
    case Format::Gpl:
      return ReadGpl(lines);
    case Format::Hex:
      return ReadHex(lines);
    case Format::JascPal:
      return ReadJascPal(lines);
  }
  throw Error("unknown palette format");
}

std::string WriteGpl(const Palitra& palitra, const std::string& name) {
  std::string out = "GIMP Palette\nName: " + name + "\nColumns: 0\n#\n";
  // The shortest channel sets the count, so arrays of unequal length are not read past their end.
  std::size_t n = std::min({palitra.R.size(), palitra.G.size(), palitra.B.size()});
  for (std::size_t i = 0; i < n; ++i) {
    char line[32];
    int r = Byte(palitra.R[i]), g = Byte(palitra.G[i]), b = Byte(palitra.B[i]);
    // Byte keeps each number to three digits and two hex digits, so the line fits the buffer. The
    // hex text stands where a colour's name goes, and ReadGpl skips it as a fourth field: 255,
    // 128, 0 gives "255 128   0", a tab and "#FF8000".
    std::snprintf(line, sizeof line, "%3d %3d %3d\t#%02X%02X%02X\n", r, g, b, r, g, b);
    out += line;
  }
  return out;
}

}  // namespace PaletteFormats
