/*
 * Gives each model its starting picture from one of two sources: work carried within this run
 * comes first, and the recovery file is read when there is none. What the recovery file yields is
 * then kept as carried work, so a later visit takes the first path.
 */
#include "preview/program_start.h"

#include <algorithm>

#include "editor/carried_work.h"
#include "editor/edit_model.h"
#include "editor/recovery_files.h"
#include "engine/core/log.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program {

using Registration = Program::Singleton<ProgramStart>;
using Editor::CarriedWork;
using Editor::ModelKind;

namespace {
// The four-iterator form also compares lengths, so pictures with different pixel counts are
// unequal and neither is read past its end.
bool SamePixels(const engine::Texture& a, const engine::Texture& b) {
  // std::ranges::equal is missing from the browser build's C++ library.
  return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), b.pixels().end());
}
}  // namespace

ProgramStart* ProgramStart::Singleton() { return Registration::Get(); }

ProgramStart& ProgramStart::Required() {
  return Registration::Required("ProgramStart", "scenes/editor_scene.cpp");
}

void ProgramStart::onCreate() {
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("programUI", programUI)
      .Need("notice", notice)
      .Check();
}

void ProgramStart::onDestroy() { Registration::Unregister(*this); }

void ProgramStart::onStart() {
  const Editor::EditModel& models = Editor::EditModel::Required();
  bool broughtBack = false;
  for (ModelKind kind : Editor::kModelKinds) {
    Editor::Model& model = *models.ModelOf(kind);
    if (const Editor::Model::Work* carried = CarriedWork::Find(kind)) {
      if (kind == ModelKind::Skin) engine::log::info(model.describe());
      model.PutWork(*carried);
      continue;
    }
    // The first visit of a run: the work the last run left, if it differs from a fresh start.
    const engine::Texture& shown = *model.GetTexture();
    engine::TexturePtr kept = Editor::RecoveryFiles::Read(kind, shown.width(), shown.height());
    // Without a usable recovery picture the model stays as it is, and nothing is kept for it.
    if (!kept) continue;
    if (!SamePixels(*kept, shown)) {
      model.LoadTexture(*kept);
      using Copy = Editor::RecoveryFiles::Copy;
      // The note is for unsaved work, so the recovered picture is compared with the stored copy. A
      // missing stored copy counts as unsaved, and one such model is enough for the note.
      engine::TexturePtr stored =
          Editor::RecoveryFiles::Read(kind, shown.width(), shown.height(), Copy::Stored);
      broughtBack = broughtBack || !stored || !SamePixels(*stored, *kept);
    }
    // Kept even when the pixels matched and nothing was loaded.
    CarriedWork::Keep(kind, model.GetWork());
  }
  if (broughtBack)
    notice->ShowPlain(Message{"Несохранённая работа возвращена", "Unsaved work brought back"});
}

}  // namespace Program
