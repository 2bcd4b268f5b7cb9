#pragma once

#include <array>
#include <optional>

#include "editor/model.h"
#include "editor/model_kind.h"

namespace Program::Editor {

// The models' work for the rest of the run: loading a scene destroys the models, and the editor
// scene puts the work back when it comes again (from the preview, from the main menu).
class CarriedWork {
 public:
  CarriedWork() = delete;

  static void Keep(ModelKind kind, Model::Work work) {
    works[static_cast<std::size_t>(kind)] = std::move(work);
  }
  static const Model::Work* Find(ModelKind kind) {
    const std::optional<Model::Work>& work = works[static_cast<std::size_t>(kind)];
    return work ? &*work : nullptr;
  }
  // As a new run of the program has it (tests run many in one process).
  static void Forget() { works = {}; }

 private:
  static inline std::array<std::optional<Model::Work>, kModelKinds.size()> works;
};

}  // namespace Program::Editor
