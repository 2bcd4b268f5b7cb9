/*
 * Turns bytes that may not be valid UTF-8 into code points, and moves byte offsets by whole
 * characters. The decoding, stepping and filtering functions rest on decodeAt, which reports how
 * many bytes it took. That number is at least one even for bad input, so a loop that adds it to
 * its offset moves on and ends.
 */
#include "engine/text/utf8.h"

namespace engine::text::utf8 {

namespace {

bool inRange(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

}  // namespace

Decoded decodeAt(std::string_view text, std::size_t at) {
  // Unchecked: the caller vouches for the first byte, and the loop below tests the size before
  // reading a later one.
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1, true};

  // The sequence's length and the range its second byte must lie in (which excludes overlong
  // forms, surrogates and code points above U+10FFFF); later bytes are plain 80..BF.
  std::size_t size = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  char32_t codePoint = 0;
  if (inRange(lead, 0xC2, 0xDF)) {
    size = 2;
    codePoint = lead & 0x1Fu;
  } else if (inRange(lead, 0xE0, 0xEF)) {
    size = 3;
    codePoint = lead & 0x0Fu;
    // E0 80 80 would spell a value that fits in fewer bytes, and ED A0 80 would be the surrogate
    // U+D800, so these leads narrow the second byte.
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (inRange(lead, 0xF0, 0xF4)) {
    size = 4;
    codePoint = lead & 0x07u;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return {};
  }

  for (std::size_t i = 1; i < size; ++i) {
    if (at + i >= text.size()) return {kReplacementCharacter, i, false};
    unsigned char next = byte(i);
    bool fits = i == 1 ? inRange(next, secondLow, secondHigh) : inRange(next, 0x80, 0xBF);
    // The byte that does not fit is not consumed: E2 82 41 gives one replacement of length 2, and
    // the next call reads 41 as 'A'.
    if (!fits) return {kReplacementCharacter, i, false};
    // Each later byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    codePoint = (codePoint << 6) | (next & 0x3Fu);
  }
  return {codePoint, size, true};
}

std::u32string decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    Decoded d = decodeAt(text, at);
    out.push_back(d.codePoint);
    at += d.length;
  }
  return out;
}

std::size_t nextBoundary(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  return at + decodeAt(text, at).length;
}

std::size_t previousBoundary(std::string_view text, std::size_t at) {
  if (at == 0) return 0;
  if (at > text.size()) return text.size();
  // Every byte that is not a continuation byte starts a character; a continuation byte belongs to
  // the nearest such byte before it only if that character's decoding reaches it.
  for (std::size_t back = 1; back <= 4 && back <= at; ++back) {
    auto byte = static_cast<unsigned char>(text[at - back]);
    if ((byte & 0xC0) != 0x80) {
      // In C3 A9 with `at` 2, C3 is found two back and decodes to two bytes, so the answer is 0.
      // In 41 80 the 41 takes only one byte, so the stray 80 counts alone and the answer is 1.
      return decodeAt(text, at - back).length == back ? at - back : at - 1;
    }
  }
  return at - 1;
}

std::size_t length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = nextBoundary(text, at)) ++count;
  return count;
}

std::size_t offsetOfCharacter(std::string_view text, std::size_t index) {
  std::size_t at = 0;
  for (; index > 0 && at < text.size(); --index) at = nextBoundary(text, at);
  return at;
}

bool isPrintable(char32_t c) {
  bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  bool separator = c == 0x2028 || c == 0x2029;
  // The mask catches the last two code points of every plane, such as U+FFFE and U+1FFFF.
  bool nonCharacter = (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
  bool surrogate = c >= 0xD800 && c <= 0xDFFF;
  return !control && !separator && !nonCharacter && !surrogate && c != kReplacementCharacter &&
         c <= 0x10FFFF;
}

bool isBidiControl(char32_t c) {
  return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

std::string keepPrintable(std::string_view text, std::size_t limit, bool (*drop)(char32_t)) {
  std::string kept;
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size() && characters < limit;) {
    Decoded c = decodeAt(text, at);
    // Dropped characters do not count towards the limit.
    if (c.valid && isPrintable(c.codePoint) && (drop == nullptr || !drop(c.codePoint))) {
      kept.append(text.substr(at, c.length));
      ++characters;
    }
    at += c.length;
  }
  return kept;
}

}  // namespace engine::text::utf8
