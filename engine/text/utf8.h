#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 that may come from anywhere (typed text, file names, asset data): decoding never reads past
// the end, and a byte sequence that is not UTF-8 reads as one replacement character per maximal
// invalid subpart, the way the Unicode standard recommends. Positions are byte offsets.
namespace engine::text::utf8 {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Decoded {
  char32_t codePoint = kReplacementCharacter;
  std::size_t length = 1;  // bytes taken, at least one
  bool valid = false;
};

// The character that starts at byte `at`; `at` must be below text.size().
Decoded decodeAt(std::string_view text, std::size_t at);

std::u32string decode(std::string_view text);

// The offset of the character after / before the one at a character boundary `at`.
std::size_t nextBoundary(std::string_view text, std::size_t at);
std::size_t previousBoundary(std::string_view text, std::size_t at);

// The number of characters, invalid subparts counting one each.
std::size_t length(std::string_view text);
// The byte offset of the character with the given index, or text.size() past the end.
std::size_t offsetOfCharacter(std::string_view text, std::size_t index);

// Whether a typed character may go into a line of text: not a control character (C0, DEL, C1), a
// line or paragraph separator, a noncharacter, nor the replacement that marks bad input.
bool isPrintable(char32_t codePoint);

// Whether a character only steers the direction of text (the marks, embeddings, overrides and
// isolates), which can make a name read otherwise than it is.
bool isBidiControl(char32_t codePoint);

// The printable characters of text from outside, at most `limit` of them, less those that `drop`
// refuses (when given); bad UTF-8 goes too. Cuts between characters, never inside one.
std::string keepPrintable(std::string_view text, std::size_t limit,
                          bool (*drop)(char32_t) = nullptr);

}  // namespace engine::text::utf8
