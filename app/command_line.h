#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace app {

struct CommandLine {
  bool headless = false;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> script;
  bool help = false;
};

struct CommandLineError {
  std::string message;
};

std::variant<CommandLine, CommandLineError> parseCommandLine(int argc, const char* const* argv);
std::string usage();

}  // namespace app
