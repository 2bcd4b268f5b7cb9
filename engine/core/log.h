#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Error };

struct Line {
  Level level;
  std::string text;
};

// Errors go to standard error; info lines, the app's own diagnostic lines ("Add", "2", …)
// among them, only once echoInfo asked for them (--verbose). Captures get both.
void info(std::string_view text);
void error(std::string_view text);
void echoInfo(bool echo);

// Records every line written while it lives, for tests and the scenario runner. Captures nest.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  std::vector<std::string> texts() const;
  void clear() { lines_.clear(); }

  // Writes to standard error continue while capturing unless silenced (keeps test output quiet).
  void silence(bool silent) { silent_ = silent; }

 private:
  friend void write(Level, std::string_view);
  std::vector<Line> lines_;
  bool silent_ = false;
};

void write(Level level, std::string_view text);

}  // namespace engine::log
