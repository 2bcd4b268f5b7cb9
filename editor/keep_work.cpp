#include "editor/keep_work.h"

#include "editor/recovery_files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/background_writer.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

namespace {
// The writer's thread cannot wake a program at rest; while it writes, a frame this often looks
// for a failure to show.
constexpr float kLookAgainSeconds = 0.05f;
}  // namespace

void KeepWork::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("editModel", editModel)
      .Need("notice", notice)
      .Check();
  for (ModelKind kind : kModelKinds)
    editModel->ModelOf(kind)->Changed.add(*this, [this, kind] { Keep(kind); });
}

void KeepWork::Keep(ModelKind kind) {
  Model::Work work = editModel->ModelOf(kind)->GetWork();
  RecoveryFiles::Keep(kind, work.picture);
  CarriedWork::Keep(kind, std::move(work));
  runtime().wakeWithin(kLookAgainSeconds);
}

void KeepWork::update() {
  engine::storage::BackgroundWriter& writer = engine::storage::BackgroundWriter::instance();
  // Asked before the failures are taken: a write that ends in between leaves its failure for
  // this frame to take, never for a frame that a program at rest might not run.
  if (writer.writing()) runtime().wakeWithin(kLookAgainSeconds);
  for (const engine::storage::StorageError& failure : writer.takeFailures()) {
    notice->ShowFailure(FileAction::KeepWork, failure);
  }
}

}  // namespace Program::Editor
