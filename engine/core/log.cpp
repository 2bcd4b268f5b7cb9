/*
 * Hands each log line to every live Capture and, for errors or echoed info, to standard error. One
 * mutex guards the list of captures, the echo flag and the writing, so lines from several threads
 * do not interleave.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {
std::vector<Capture*>& captures() {
  static std::vector<Capture*> all;
  return all;
}
// Files written in the background may log from another thread.
std::mutex& lock() {
  static std::mutex mutex;
  return mutex;
}
bool& echoingInfo() {
  static bool echo = false;
  return echo;
}
}  // namespace

Capture::Capture() {
  std::lock_guard guard(lock());
  captures().push_back(this);
}

Capture::~Capture() {
  std::lock_guard guard(lock());
  std::erase(captures(), this);
}

std::vector<std::string> Capture::texts() const {
  std::vector<std::string> out;
  out.reserve(lines_.size());
  for (const Line& line : lines_) out.push_back(line.text);
  return out;
}

void write(Level level, std::string_view text) {
  std::lock_guard guard(lock());
  bool silent = false;
  for (Capture* capture : captures()) {
    capture->lines_.push_back({level, std::string(text)});
    // One silent capture is enough to quiet standard error, though the others still record the
    // line.
    silent = silent || capture->silent_;
  }
  if (!silent && (level == Level::Error || echoingInfo())) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "",
                 static_cast<int>(text.size()), text.data());
  }
}

void info(std::string_view text) { write(Level::Info, text); }
void echoInfo(bool echo) {
  std::lock_guard guard(lock());
  echoingInfo() = echo;
}
void error(std::string_view text) { write(Level::Error, text); }

}  // namespace engine::log
