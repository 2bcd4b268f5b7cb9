#pragma once

#include <string>

namespace engine {

// The clipboard that text fields copy to and paste from. The window's backend gives the system's
// own; without one (headless runs, tests) the program keeps a clipboard of its own.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& text) = 0;
};

// The program's own clipboard: what was copied last within this run.
class KeptClipboard : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace engine
