// The scenario-script parser over any text: a list of commands or a syntax error with a line
// number inside the text, never a crash; the commands it reads, written out again one a line, read
// back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "app/scenario_script.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

int lineCount(std::string_view text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

std::string writeOut(const std::vector<app::ScenarioCommand>& commands) {
  std::string text;
  for (const auto& command : commands) {
    text += command.name;
    for (const auto& arg : command.args) text += " " + arg;
    text += "\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = app::parseScenario(text);

  if (auto* error = std::get_if<app::ScenarioSyntaxError>(&parsed)) {
    FUZZ_CHECK(error->line >= 1 && error->line <= lineCount(text) && !error->message.empty());
    return 0;
  }
  const auto& commands = std::get<std::vector<app::ScenarioCommand>>(parsed);
  for (std::size_t i = 0; i < commands.size(); ++i) {
    FUZZ_CHECK(commands[i].line >= 1 && commands[i].line <= lineCount(text));
    FUZZ_CHECK(i == 0 || commands[i].line > commands[i - 1].line);
    for (const auto& arg : commands[i].args) {
      FUZZ_CHECK(!arg.empty() && arg.find('\n') == std::string::npos &&
                 arg.find('#') == std::string::npos);
    }
  }
  auto again = app::parseScenario(writeOut(commands));
  FUZZ_CHECK(std::holds_alternative<std::vector<app::ScenarioCommand>>(again));
  const auto& reread = std::get<std::vector<app::ScenarioCommand>>(again);
  FUZZ_CHECK(reread.size() == commands.size());
  for (std::size_t i = 0; i < commands.size(); ++i) {
    FUZZ_CHECK(reread[i].name == commands[i].name && reread[i].args == commands[i].args);
  }
  return 0;
}
