#include "scenes/editor_models.h"

#include <array>
#include <string>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "scenes/box_mesh.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec3;
using nlohmann::json;

namespace {

// An object that shows a mesh with the model's texture and takes the tools' rays.
engine::MeshRenderer& makeModelPart(Scene& scene, Transform& parent, std::string name,
                                    engine::MeshPtr mesh) {
  GameObject& part = scene.createObject(std::move(name), &parent);
  part.setLayer(engine::Layers::nameToLayer("EditModel"));
  part.addComponent<engine::MeshFilter>().mesh = mesh;
  part.addComponent<engine::MeshCollider>().sharedMesh = mesh;
  return part.addComponent<engine::MeshRenderer>();
}

// The model's object, scaled from texels to world units, and its visible root below it.
template <class ModelType>
ModelType& makeModel(Scene& scene, Transform& parent, std::string name, const json& config,
                     const Assets& assets, Vec3 centreInTexels) {
  GameObject& object = scene.createObject(name, &parent);
  float scale = config.at("unitsPerTexel").get<float>();
  object.transform().setLocalScale({scale, scale, scale});
  object.transform().setLocalPosition(centreInTexels * -scale);
  auto& model = object.addComponent<ModelType>();
  model.defaultTexture = assets.texture(config.at("defaultTexture").get<std::string>());
  model.baseModel = &scene.createObject(name + "Model", &object.transform()).transform();
  return model;
}

}  // namespace

Program::Editor::Skin& buildSkin(Scene& scene, Transform& parent, const json& config,
                                 const Assets& assets) {
  auto& skin = makeModel<Program::Editor::Skin>(scene, parent, "Skin", config, assets, {0, 16, 0});
  struct PartLayout {
    const char* upper;
    const char* lower;
    Vec3 min, max;
    int w, h, d;
    engine::Vec2Int inner, outer;
    float grow;
    Transform* Program::Editor::Skin::*upperField;
    Transform* Program::Editor::Skin::*lowerField;
  };
  using S = Program::Editor::Skin;
  const std::array<PartLayout, 6> parts{{
      {"head", "headD", {-4, 24, -4}, {4, 32, 4}, 8, 8, 8, {0, 0}, {32, 0}, 0.5f, &S::head, &S::headD},
      {"body", "bodyD", {-4, 12, -2}, {4, 24, 2}, 8, 12, 4, {16, 16}, {16, 32}, 0.25f, &S::body, &S::bodyD},
      {"rhand", "rhandD", {-8, 12, -2}, {-4, 24, 2}, 4, 12, 4, {40, 16}, {40, 32}, 0.25f, &S::rhand, &S::rhandD},
      {"lhand", "lhandD", {4, 12, -2}, {8, 24, 2}, 4, 12, 4, {32, 48}, {48, 48}, 0.25f, &S::lhand, &S::lhandD},
      {"rfut", "rfutD", {-4, 0, -2}, {0, 12, 2}, 4, 12, 4, {0, 16}, {0, 32}, 0.25f, &S::rfut, &S::rfutD},
      {"lfut", "lfutD", {0, 0, -2}, {4, 12, 2}, 4, 12, 4, {16, 48}, {0, 48}, 0.25f, &S::lfut, &S::lfutD},
  }};
  Transform& root = *skin.baseModel;
  for (const PartLayout& p : parts) {
    Vec3 grow{p.grow, p.grow, p.grow};
    auto& lower = makeModelPart(scene, root, p.lower,
                                makeBox(p.min, p.max, boxUnwrap(p.inner.x, p.inner.y, p.w, p.h, p.d), {64, 64}));
    skin.*p.lowerField = &lower.transform();
    auto& upper = makeModelPart(scene, root, p.upper,
                                makeBox(p.min - grow, p.max + grow,
                                        boxUnwrap(p.outer.x, p.outer.y, p.w, p.h, p.d), {64, 64}));
    skin.*p.upperField = &upper.transform();
  }
  for (const auto& child : root.children()) {
    skin.meshRenderers.push_back(child->gameObject().getComponent<engine::MeshRenderer>());
  }
  return skin;
}

Program::Editor::Item& buildItem(Scene& scene, Transform& parent, const json& config,
                                 const Assets& assets) {
  auto& item = makeModel<Program::Editor::Item>(scene, parent, "Item", config, assets, {0, 0, 0});
  item.meshRenderers.push_back(&makeModelPart(scene, *item.baseModel, "item",
                                              makeFlatSquare({-8, 0, -8}, {8, 0, 8}, {16, 16})));
  return item;
}

Program::Editor::Block& buildBlock(Scene& scene, Transform& parent, const json& config,
                                   const Assets& assets) {
  auto& block = makeModel<Program::Editor::Block>(scene, parent, "Block", config, assets, {0, 0, 0});
  PixelRect whole{0, 0, 16, 16};
  block.meshRenderers.push_back(&makeModelPart(
      scene, *block.baseModel, "block",
      makeBox({-8, -8, -8}, {8, 8, 8}, {whole, whole, whole, whole, whole, whole}, {16, 16})));
  return block;
}

}  // namespace scenes
