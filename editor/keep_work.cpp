#include "editor/keep_work.h"

#include "editor/recovery_files.h"
#include "engine/core/log.h"
#include "engine/storage/background_writer.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

void KeepWork::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("editModel", editModel)
      .Need("notice", notice)
      .Check();
  for (ModelKind kind : kModelKinds)
    editModel->ModelOf(kind)->Changed.add([this, kind] { Keep(kind); });
}

void KeepWork::Keep(ModelKind kind) {
  Model::Work work = editModel->ModelOf(kind)->GetWork();
  RecoveryFiles::Keep(kind, work.picture);
  CarriedWork::Keep(kind, std::move(work));
}

void KeepWork::update() {
  for (const engine::storage::StorageError& failure :
       engine::storage::BackgroundWriter::instance().takeFailures()) {
    notice->ShowFailure(FileAction::KeepWork, failure);
  }
}

}  // namespace Program::Editor
