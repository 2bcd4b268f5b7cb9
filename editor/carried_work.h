#pragma once

#include <array>
#include <optional>

#include "editor/model.h"
#include "editor/model_kind.h"
#include "engine/core/run_state.h"

namespace Program::Editor {

// The models' work for the rest of the run: loading a scene destroys the models, and the editor
// scene puts the work back when it comes again (from the preview, from the main menu).
class CarriedWork {
 public:
  CarriedWork() = delete;

  static void Keep(ModelKind kind, Model::Work work) { works()[Index(kind)] = std::move(work); }
  static const Model::Work* Find(ModelKind kind) {
    const std::optional<Model::Work>& work = works()[Index(kind)];
    return work ? &*work : nullptr;
  }

 private:
  using Works = std::array<std::optional<Model::Work>, kModelKinds.size()>;
  static Works& works() { return engine::RunState::Current().get<Works>(); }
  static std::size_t Index(ModelKind kind) { return static_cast<std::size_t>(kind); }
};

}  // namespace Program::Editor
