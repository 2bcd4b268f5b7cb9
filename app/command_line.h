#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct CommandLine {
  bool headless = false;
  bool verbose = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> script;
  // A picture (or palette) to open in the editor at start, as if dropped on the window.
  std::optional<std::filesystem::path> open;
  bool help = false;
  bool version = false;
};

struct CommandLineError {
  std::string message;
};

std::variant<CommandLine, CommandLineError> parseCommandLine(int argc, const char* const* argv);
// The usage line and the options: shown after a mistake on the command line.
std::string usage();
// What --help prints: what the program does, the usage, where its files live, the script commands.
std::string helpText();
// "blockpaint 0.1.0": the name and the version of the build.
std::string versionLine();

}  // namespace app
