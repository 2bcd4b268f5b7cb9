#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "editor/model_kind.h"
#include "engine/core/run_state.h"

namespace Program::Editor {

// The stored file each model's picture was last saved to or loaded from, and whether the picture
// changed since: what the window's title names. Kept for the whole run, so that it outlives a
// visit to the preview.
class OpenFiles {
 public:
  static OpenFiles& Kept() { return engine::RunState::Current().get<OpenFiles>(); }

  // The picture is the stored file's now, saved or loaded: unchanged.
  void Stored(ModelKind kind, std::string fileName) { file(kind) = {std::move(fileName), false}; }
  // A fresh picture: no file's.
  void Forget(ModelKind kind) { file(kind) = {}; }
  // After a change of the picture: whether it now differs from the one stored.
  void Changed(ModelKind kind, bool changed) { file(kind).changed = changed; }

  // Empty for a picture that no file holds.
  const std::string& FileName(ModelKind kind) const { return file(kind).fileName; }
  bool IsChanged(ModelKind kind) const { return file(kind).changed; }

 private:
  struct File {
    std::string fileName;
    bool changed = false;
  };
  File& file(ModelKind kind) { return files_.at(static_cast<std::size_t>(kind)); }
  const File& file(ModelKind kind) const { return files_.at(static_cast<std::size_t>(kind)); }

  std::array<File, kModelKinds.size()> files_{};
};

}  // namespace Program::Editor
