/*
 * Turns script text into commands whose arguments are already checked, driven by a single table of
 * signatures. The parser looks up a line's first word in the table, reads one argument for each
 * kind letter, checks it at once and stops at the first error. The arguments stay strings: a
 * number or key chord is converted here only to test it. The usage text and the list of names come
 * from the same table, so they cannot drift from what the parser accepts.
 */
#include "app/scenario_script.h"

#include <array>
#include <charconv>
#include <sstream>

namespace app {

namespace {

// Argument kinds: i integer, f number, b byte 0..255, w word, o object path, s file name,
// k key chord, r the rest of the line (free text).
struct Signature {
  std::string_view name;
  std::string_view kinds;
  std::string_view usage;
  std::string_view words = {};  // for a 'w' argument: the words it takes, separated by '|'
};

// The length of the kinds string is also the exact argument count. An 'r' has to be the last kind,
// since it takes everything left on the line.
constexpr std::array kCommands{
    Signature{"size", "ii", "size W H"},
    Signature{"pixels-per-point", "f", "pixels-per-point N"},
    Signature{"scene", "i", "scene N"},
    Signature{"frames", "i", "frames N"},
    Signature{"down", "iff", "down ID X Y"},
    Signature{"move", "iff", "move ID X Y"},
    Signature{"up", "i", "up ID"},
    Signature{"click", "o", "click OBJECT"},
    Signature{"down-on", "owff", "down-on OBJECT FACE S T", "front|back|top|bottom|left|right"},
    Signature{"move-on", "owff", "move-on OBJECT FACE S T", "front|back|top|bottom|left|right"},
    Signature{"select", "w", "select TOOL",
              "brush|eyedropper|fill|eraser|lighten|darken|noise|replace|none"},
    Signature{"color", "bbbb", "color R G B A"},
    Signature{"active", "ow", "active OBJECT on|off", "on|off"},
    Signature{"save-texture", "ws", "save-texture MODEL FILE", "skin|item|block"},
    Signature{"expect-pixel", "wiibbbb", "expect-pixel MODEL X Y R G B A", "skin|item|block"},
    Signature{"expect-log", "r", "expect-log TEXT"},
    Signature{"screenshot", "s", "screenshot FILE"},
    Signature{"expect-screen-pixel", "iibbbb", "expect-screen-pixel X Y R G B TOLERANCE"},
    Signature{"expect-screen-pixel-on", "owffbbbb",
              "expect-screen-pixel-on OBJECT FACE S T R G B TOLERANCE",
              "front|back|top|bottom|left|right"},
    Signature{"key", "k", "key CHORD"},
    Signature{"key-down", "k", "key-down CHORD"},
    Signature{"key-up", "k", "key-up CHORD"},
    Signature{"clipboard", "r", "clipboard TEXT"},
    Signature{"wheel", "f", "wheel STEPS"},
    Signature{"mouse-down", "wff", "mouse-down BUTTON X Y", "left|right|middle"},
    Signature{"mouse-move", "ff", "mouse-move X Y"},
    Signature{"mouse-up", "w", "mouse-up BUTTON", "left|right|middle"},
    Signature{"tree", "", "tree"},
    Signature{"type", "r", "type TEXT"},
    Signature{"expect-file", "s", "expect-file FILE"},
    Signature{"expect-position", "offff", "expect-position OBJECT X Y Z TOLERANCE"},
};

const Signature* find(std::string_view name) {
  for (const Signature& s : kCommands) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// The whole text must be consumed, so "12x" fails because parsing stops at the x. Empty text, a
// leading '+' and a value too large for long long fail as well.
bool isInteger(const std::string& text, long long low, long long high) {
  long long value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

bool isNumber(const std::string& text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "nan" and "inf": the self-comparison rejects the first and the two
  // bounds reject the second.
  return ec == std::errc() && end == text.data() + text.size() && value == value && value < 1e30 &&
         value > -1e30;
}

bool isOneOf(std::string_view word, std::string_view words) {
  while (!words.empty()) {
    auto bar = words.find('|');
    if (words.substr(0, bar) == word) return true;
    // Without this break the last word would loop forever: npos + 1 wraps to 0, so nothing would
    // be removed.
    if (bar == std::string_view::npos) break;
    words.remove_prefix(bar + 1);
  }
  return false;
}

// Checks one argument; returns what is wrong with it, or nothing.
std::string checkArgument(char kind, const std::string& arg, const Signature& s) {
  switch (kind) {
    case 'i':
      // The bounds keep the value within a 32-bit int.
      return isInteger(arg, -1'000'000'000, 1'000'000'000)
                 ? ""
                 : "\"" + arg + "\" is not a whole number";
    case 'f':
      return isNumber(arg) ? "" : "\"" + arg + "\" is not a number";
    case 'b':
      return isInteger(arg, 0, 255) ? "" : "\"" + arg + "\" is not a value from 0 to 255";
    case 'w':
      return isOneOf(arg, s.words) ? "" : "\"" + arg + "\" is not one of " + std::string(s.words);
    case 'k':
      return parseKeyChord(arg)
                 ? ""
                 : "\"" + arg + "\" is not a key chord such as ctrl+z, ctrl+shift+z or b";
    // Object paths, file names and free text pass as they are; whether the object or file exists
    // is not checked here.
    default:
      return "";
  }
}

}  // namespace

std::variant<std::vector<ScenarioCommand>, ScenarioSyntaxError> parseScenario(
    std::string_view text) {
  std::vector<ScenarioCommand> commands;
  int lineNumber = 0;
  while (!text.empty()) {
    ++lineNumber;
    auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline leaves nothing behind, which ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The cut comes before the line is split, so even free text cannot hold a '#': "type a # b"
    // types just "a".
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);

    std::istringstream words{std::string(line)};
    std::string name;
    if (!(words >> name)) continue;
    const Signature* signature = find(name);
    if (signature == nullptr) {
      return ScenarioSyntaxError{
          lineNumber, "unknown command \"" + name + "\"; commands are:\n" + scenarioSynopsis()};
    }
    ScenarioCommand command{lineNumber, name, {}};
    for (char kind : signature->kinds) {
      std::string arg;
      if (kind == 'r') {
        // Spaces inside free text survive while those around it are dropped: "type  a  b " yields
        // "a  b".
        std::getline(words >> std::ws, arg);
        while (!arg.empty() && (arg.back() == ' ' || arg.back() == '\t' || arg.back() == '\r'))
          arg.pop_back();
        // Leaving early, here or below, keeps the argument list short, and the count check after
        // the loop reports it.
        if (arg.empty()) break;
      } else if (!(words >> arg)) {
        break;
      }
      if (std::string problem = checkArgument(kind, arg, *signature); !problem.empty()) {
        return ScenarioSyntaxError{lineNumber,
                                   problem + " (usage: " + std::string(signature->usage) + ")"};
      }
      command.args.push_back(std::move(arg));
    }
    std::string extra;
    // For "size 10" one argument stands against two kinds; for "size 1 2 3" the count matches but
    // the extra word 3 is still there to read.
    if (command.args.size() != signature->kinds.size() || (words >> extra)) {
      return ScenarioSyntaxError{
          lineNumber, "wrong number of arguments (usage: " + std::string(signature->usage) + ")"};
    }
    commands.push_back(std::move(command));
  }
  return commands;
}

// Matching is case-sensitive, and the order of modifiers does not matter. An empty key, as in
// "ctrl+", gives nullopt.
std::optional<engine::KeyPress> parseKeyChord(std::string_view chord) {
  static constexpr std::array<std::pair<std::string_view, engine::Key>, 18> kNamed{{
      {"backspace", engine::Key::Backspace},
      {"delete", engine::Key::Delete},
      {"left", engine::Key::Left},
      {"right", engine::Key::Right},
      {"home", engine::Key::Home},
      {"end", engine::Key::End},
      {"enter", engine::Key::Enter},
      {"escape", engine::Key::Escape},
      {"tab", engine::Key::Tab},
      {"[", engine::Key::LeftBracket},
      {"]", engine::Key::RightBracket},
      {"up", engine::Key::Up},
      {"down", engine::Key::Down},
      {"space", engine::Key::Space},
      {"plus", engine::Key::Plus},
      {"minus", engine::Key::Minus},
      {"f1", engine::Key::F1},
      {"question", engine::Key::Question},
  }};
  engine::KeyPress press;
  while (true) {
    // A '+' is only ever a separator, so the plus key has to be written "plus": in "ctrl++" the
    // second '+' follows an empty modifier and is refused.
    auto plus = chord.find('+');
    if (plus == std::string_view::npos) break;
    std::string_view modifier = chord.substr(0, plus);
    if (modifier == "ctrl")
      press.ctrl = true;
    else if (modifier == "shift")
      press.shift = true;
    else if (modifier == "alt")
      press.alt = true;
    else
      return std::nullopt;
    chord.remove_prefix(plus + 1);
  }
  if (chord.size() == 1 && chord[0] >= 'a' && chord[0] <= 'z') {
    // Relies on the letter keys being consecutive in engine::Key: 'c' becomes A + 2.
    press.key = static_cast<engine::Key>(static_cast<int>(engine::Key::A) + (chord[0] - 'a'));
    return press;
  }
  for (auto [name, key] : kNamed) {
    if (name == chord) {
      press.key = key;
      return press;
    }
  }
  return std::nullopt;
}

// The views point at string literals in the table, so they stay valid after the returned vector is
// gone.
std::vector<std::string_view> scenarioCommandNames() {
  std::vector<std::string_view> names;
  for (const Signature& s : kCommands) names.push_back(s.name);
  return names;
}

std::string scenarioSynopsis() {
  std::string out;
  for (const Signature& s : kCommands) out += "  " + std::string(s.usage) + "\n";
  return out;
}

}  // namespace app
