/*
 * Turns the program's arguments into a CommandLine or an error, and composes the usage, help and
 * version texts. Parsing walks the arguments once: findOption looks each one up in the option
 * table, and the row's function stores its effect in the result. The first mistake ends the walk,
 * and what options require of each other is checked after it, when their order no longer matters.
 * The printed option list comes from the same rows.
 */
#include "app/command_line.h"

#include <algorithm>
#include <string_view>

#include "app/scenario_script.h"

namespace app {

namespace {

// One row per option: the parser and the usage text both read this table, so they cannot
// drift apart. An option with a value names it in `value`.
struct Option {
  std::string_view name;
  std::string_view alias;
  // Also steers the parser: a non-empty text makes it take the next argument as the value, an
  // empty one makes the option a plain flag.
  std::string_view value;
  std::string_view about;
  // A plain function pointer, so the lambdas in the table must capture nothing.
  void (*apply)(CommandLine& line, std::string_view value);
};

constexpr Option kOptions[] = {
    {"--data-dir", "", "DIR", "keep every file the program writes under DIR",
     [](CommandLine& line, std::string_view dir) { line.dataDir = std::filesystem::path(dir); }},
    {"--script", "", "FILE", "run a scenario script and exit with 0 when every expectation held",
     [](CommandLine& line, std::string_view file) { line.script = std::filesystem::path(file); }},
    {"--headless", "", "", "run the script without a window, renderer or sound",
     [](CommandLine& line, std::string_view) { line.headless = true; }},
    {"--verbose", "", "", "also write the program's diagnostic lines to standard error",
     [](CommandLine& line, std::string_view) { line.verbose = true; }},
    {"--help", "-h", "", "show this text and exit",
     [](CommandLine& line, std::string_view) { line.help = true; }},
    {"--version", "", "", "show the version and exit",
     [](CommandLine& line, std::string_view) { line.version = true; }},
};

// Matches whole arguments only, so "--script=FILE" is not found.
const Option* findOption(std::string_view arg) {
  for (const Option& option : kOptions) {
    // Without the check for an empty alias, an empty argument would equal the missing alias of
    // --data-dir and be taken for that option.
    if (arg == option.name || (!option.alias.empty() && arg == option.alias)) return &option;
  }
  return nullptr;
}

std::string optionColumn(const Option& option) {
  std::string column = option.alias.empty() ? "" : std::string(option.alias) + ", ";
  column += option.name;
  if (!option.value.empty()) column += " " + std::string(option.value);
  return column;
}

}  // namespace

std::variant<CommandLine, CommandLineError> parseCommandLine(int argc, const char* const* argv) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    const Option* option = findOption(arg);
    if (option == nullptr) {
      // A word without a leading dash is the file to open. A lone "-" and an empty argument fall
      // through to the error below.
      if (!arg.starts_with('-') && !arg.empty()) {
        if (line.open) return CommandLineError{"one file at a time: \"" + std::string(arg) + "\""};
        line.open = std::filesystem::path(arg);
        continue;
      }
      return CommandLineError{"unknown option \"" + std::string(arg) + "\""};
    }
    std::string_view value;
    if (!option->value.empty()) {
      if (i + 1 >= argc) {
        return CommandLineError{std::string(option->name) + " needs a value (" +
                                std::string(option->value) + ")"};
      }
      // The value is taken as it stands, even with a leading dash: "--script --headless" names a
      // script called "--headless". Advancing i keeps the loop from reading it again as an option.
      value = argv[++i];
    }
    option->apply(line, value);
  }
  // Comes before the check below, so that "--headless --help" still shows the help.
  if (line.help || line.version) return line;
  // main dereferences the script path of a headless run without testing it, so the pair is
  // enforced here.
  if (line.headless && !line.script) return CommandLineError{"--headless needs --script FILE"};
  return line;
}

namespace {

constexpr const char* kUsageLine = "usage: blockpaint [OPTION]... [PICTURE.png]\n";

std::string optionList() {
  constexpr std::size_t kColumn = 18;
  std::string text;
  for (const Option& option : kOptions) {
    std::string column = "  " + optionColumn(option);
    // Keeps at least two spaces before the description: "  --data-dir DIR" has 16 characters and
    // fills the 18 exactly. A longer row would push its own description to the right rather than
    // be cut.
    column.resize(std::max(column.size() + 2, kColumn), ' ');
    text += column + std::string(option.about) + "\n";
  }
  return text;
}

}  // namespace

std::string usage() { return kUsageLine + optionList(); }

std::string helpText() {
  // The literal has to become a std::string first, because two character pointers cannot be added.
  return kUsageLine +
         std::string(
             "\n"
             "Paints the pixel textures of three blocky models: a 64 x 64 skin, a 16 x 16\n"
             "item and a 16 x 16 block, on the model or on a flat view of the texture.\n"
             "\n"
             "Options:\n") +
         optionList() +
         "\n"
         "PICTURE.png opens in the editor: 64 x 64 on the skin, 16 x 16 on the item. A palette\n"
         "file (.gpl, .hex, .pal, .pl) there is added to the palettes instead.\n"
         "\n"
         "Files: textures in $XDG_DATA_HOME/blockpaint/Textures (~/.local/share/blockpaint),\n"
         "palettes in .../Palitres, the options in $XDG_CONFIG_HOME/blockpaint/options.opt\n"
         "(~/.config); all of them under DIR with --data-dir.\n"
         "The first start speaks Russian where the first set of LC_ALL, LC_MESSAGES and\n"
         "LANG names Russian (ru_RU.UTF-8), English elsewhere; the language button\n"
         "switches, and the choice is kept.\n"
         "\n"
         "Keys (F1 or ? lists them in the program too):\n"
         "  Ctrl+S save, Ctrl+O open, Ctrl+N new texture\n"
         "  Ctrl+Z undo, Ctrl+Y or Ctrl+Shift+Z redo\n"
         "  B E I F brush, eraser, eyedropper, fill; [ ] brush size; M mirror painting\n"
         "  + - zoom (or the wheel); Space held with a drag, or a right or middle drag, slides\n"
         "  a double click on a file row opens it\n"
         "  Esc closes the open panel, and goes back from the preview\n"
         "  W A S D or the arrows walk in the preview\n"
         "\n"
         "Scenario commands (docs/scenario-scripts.md):\n" +
         scenarioSynopsis();
}

std::string versionLine() { return std::string("blockpaint ") + BLOCKPAINT_VERSION + "\n"; }

}  // namespace app
