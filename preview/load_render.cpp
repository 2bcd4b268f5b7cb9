/*
 * Takes the skin to the preview scene when the preview is asked for.
 */
#include "preview/load_render.h"

#include "editor/edit_model.h"
#include "engine/core/runtime.h"
#include "preview/save_texture_scene.h"
#include "program/body_parts.h"
#include "program/holder.h"
#include "program/scene_index.h"

namespace Program {

void LoadRender::onStart() {
  if (UI::Render* render = Holder<UI::Render>::Get())
    render->StartRenderEvent.add(this, &LoadRender::Load);
}

void LoadRender::Load() {
  const Editor::Model& skin = *Editor::EditModel::Required().SkinModel();
  // Saved before the scene change is requested, so the preview can find the picture and arm shape.
  SaveTextureScene::SaveTexutre(*skin.GetTexture(), skin.Arms());
  runtime().loadScene(kPreviewScene);
}

}  // namespace Program
