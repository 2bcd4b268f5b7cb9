#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/input.h"

namespace app {

// One command of a scenario script: its line, its name and its arguments, already checked
// against the command's signature.
struct ScenarioCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

struct ScenarioSyntaxError {
  int line = 0;
  std::string message;
};

// Parses a whole script: one command a line, '#' starts a comment, blank lines are skipped.
// Unknown commands, wrong argument counts and malformed numbers are reported with their line.
std::variant<std::vector<ScenarioCommand>, ScenarioSyntaxError> parseScenario(
    std::string_view text);

// A key chord as scripts write it: modifiers joined by '+' before a key, "ctrl+shift+z", "b".
std::optional<engine::KeyPress> parseKeyChord(std::string_view chord);

// The command names with their arguments, for --help and error messages.
std::string scenarioSynopsis();

// The names of every command a script may use.
std::vector<std::string_view> scenarioCommandNames();

}  // namespace app
