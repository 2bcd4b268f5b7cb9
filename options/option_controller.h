#pragma once

#include <vector>

#include "engine/core/component.h"
#include "options/filers_option.h"
#include "options/option_object.h"

namespace Program::Option {

// Gives the scene's settings their stored values when it starts, and stores them again when the
// scene ends, if it started. New settings go at the end of the list: a file written before them
// still gives the others their values.
class OptionController : public engine::Component {
 public:
  using Component::Component;

  std::vector<OptionObject*> options;  // set in the scene, in the order of the file's values

 protected:
  void onStart() override;
  void onDestroy() override;

 private:
  FileOption fileOption;
  bool started = false;
};

}  // namespace Program::Option
