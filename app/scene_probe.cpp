/*
 * Finds things in the running scene by name and turns a missing one into an exception, so callers
 * get references and need no null checks. screenPointOnFace builds on the others: it finds the
 * object, takes a point on its mesh and projects it through the active camera.
 */
#include "app/scene_probe.h"

#include "editor/edit_model.h"
#include "engine/graphics/mesh_renderer.h"

namespace app {

namespace {
engine::Scene& sceneOf(engine::Runtime& runtime) {
  if (runtime.scene() == nullptr) throw std::runtime_error("no scene is loaded");
  return *runtime.scene();
}
}  // namespace

engine::GameObject& findObject(engine::Runtime& runtime, const std::string& path) {
  engine::GameObject* object = sceneOf(runtime).find(path);
  if (object == nullptr) throw std::runtime_error("no object \"" + path + "\" in this scene");
  return *object;
}

engine::Camera& mainCamera(engine::Runtime& runtime) {
  // The first active and enabled camera wins, in the order the scene lists them.
  for (engine::Camera* camera : sceneOf(runtime).componentsOfType<engine::Camera>()) {
    if (camera->isActiveAndEnabled()) return *camera;
  }
  throw std::runtime_error("this scene has no active camera");
}

Program::Editor::Model& findModel(const std::string& which) {
  // The singleton is missing when the loaded scene is not the editor's.
  auto* editModel = Program::Editor::EditModel::Singleton();
  if (editModel == nullptr) throw std::runtime_error("this scene has no models");
  if (which == "skin") return *editModel->SkinModel();
  if (which == "item") return *editModel->ItemModel();
  if (which == "block") return *editModel->BlockModel();
  throw std::runtime_error("no model \"" + which + "\" (skin, item or block)");
}

engine::Vec2 screenPointOnFace(engine::Runtime& runtime, const std::string& path, scenes::Face face,
                               float s, float t) {
  engine::GameObject& object = findObject(runtime, path);
  auto* filter = object.getComponent<engine::MeshFilter>();
  if (filter == nullptr || !filter->mesh)
    throw std::runtime_error("\"" + path + "\" shows no mesh");
  // The point is in the mesh's own space; the object's transform takes it to the world before the
  // camera projects it.
  auto local = scenes::facePoint(*filter->mesh, face, s, t);
  if (!local) throw std::runtime_error("\"" + path + "\" has no such face");
  engine::Vec3 screen =
      mainCamera(runtime).worldToScreenPoint(object.transform().transformPoint(*local));
  // Depth is dropped; only the pixel position is wanted.
  return {screen.x, screen.y};
}

}  // namespace app
