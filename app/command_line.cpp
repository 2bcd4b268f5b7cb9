#include "app/command_line.h"

#include <string_view>

#include "app/scenario_script.h"

namespace app {

std::variant<CommandLine, CommandLineError> parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    auto value = [&](const char* option) -> std::variant<std::filesystem::path, CommandLineError> {
      if (i + 1 >= argc) return CommandLineError{std::string(option) + " needs a value"};
      return std::filesystem::path(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      line.help = true;
    } else if (arg == "--headless") {
      line.headless = true;
    } else if (arg == "--data-dir" || arg == "--script") {
      auto v = value(arg == "--script" ? "--script" : "--data-dir");
      if (auto* error = std::get_if<CommandLineError>(&v)) return *error;
      (arg == "--script" ? line.script : line.dataDir) = std::get<std::filesystem::path>(v);
    } else {
      return CommandLineError{"unknown option \"" + std::string(arg) + "\""};
    }
  }
  if (line.headless && !line.script) return CommandLineError{"--headless needs --script FILE"};
  return line;
}

std::string usage() {
  return "usage: blockpaint [--data-dir DIR] [--script FILE [--headless]]\n"
         "\n"
         "  --data-dir DIR   keep every file the program writes under DIR\n"
         "  --script FILE    run a scenario script and exit with 0 when every expectation held\n"
         "  --headless       run the script without a window, renderer or sound\n"
         "  --help           show this text\n"
         "\n"
         "Scenario commands (docs/scenario-scripts.md):\n" +
         scenarioSynopsis();
}

}  // namespace app
