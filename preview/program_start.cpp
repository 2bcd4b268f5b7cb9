#include "preview/program_start.h"

#include "editor/edit_model.h"
#include "engine/core/log.h"
#include "preview/save_texture_scene.h"
#include "program/singleton.h"

namespace Program {

using Registration = Program::Singleton<ProgramStart>;

ProgramStart* ProgramStart::Singleton() { return Registration::Get(); }

void ProgramStart::onCreate() { Registration::Register(*this); }

void ProgramStart::onDestroy() { Registration::Unregister(*this); }

void ProgramStart::onStart() {
  engine::TexturePtr carried = SaveTextureScene::GetTexture();
  if (!carried) return;
  Editor::Model* skin = Editor::EditModel::Singleton()->SkinModel();
  engine::log::info(skin->describe());
  skin->LoadTexture(*carried);
}

}  // namespace Program
