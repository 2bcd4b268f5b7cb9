/*
 * Builds the skin, item and block models that the editor paints on. makeModel sets up the scaled
 * object with its default texture and an empty root, and makeModelPart hangs meshes under that
 * root, so the mesh coordinates here are in texels. Each builder then fills in the mirror, the
 * faces and the renderers of its model. The skin alone has twelve layers and two kinds of arms,
 * and starts with the classic ones.
 */
#include "scenes/editor_models.h"

#include <array>
#include <string>

#include "editor/model_kind.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "scenes/box_mesh.h"
#include "scenes/model_faces.h"
#include "scenes/skin_parts.h"
#include "scenes/texel_mirrors.h"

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
  // The collider shares the mesh that is drawn, so a ray meets the same triangles the user sees.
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
  // Brings the given point of the model onto the parent's origin. The position is in the parent's
  // units, so the texels have to be scaled too: with unitsPerTexel at 0.0625 the skin's centre {0,
  // 16, 0} gives a y of -1.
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
  skin.slimDefaultTexture = assets.texture(config.at("slimDefaultTexture").get<std::string>());
  using S = Program::Editor::Skin;
  using Program::Editor::SkinArms;
  // Points at a pair of Skin's fields, so that one loop can fill all twelve: upper takes the outer
  // layer, lower the inner one.
  struct LayerFields {
    Transform* S::*upper;
    Transform* S::*lower;
  };
  // In the order of SkinParts().
  const std::array<LayerFields, 6> fields{{{&S::head, &S::headD},
                                           {&S::body, &S::bodyD},
                                           {&S::rhand, &S::rhandD},
                                           {&S::lhand, &S::lhandD},
                                           {&S::rfut, &S::rfutD},
                                           {&S::lfut, &S::lfutD}}};
  // In each of these pairs index 0 is classic and index 1 slim; armMeshes below keeps the same
  // order.
  skin.mirrors = {skinMirror(SkinArms::Classic), skinMirror(SkinArms::Slim)};
  skin.mirror = skin.mirrors[0];
  skin.faceSets = {skinFaces(SkinArms::Classic), skinFaces(SkinArms::Slim)};
  skin.faces = skin.faceSets[0];
  skin.innerDimmed = parseColor(config.at("innerDimmed").get<std::string>());
  Transform& root = *skin.baseModel;
  const auto& classic = Program::Editor::SkinParts(SkinArms::Classic);
  const auto& slim = Program::Editor::SkinParts(SkinArms::Slim);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    for (bool outer : {false, true}) {
      engine::MeshPtr mesh = makeSkinLayer(classic[i], outer);
      Transform& layer =
          makeModelPart(scene, root, outer ? classic[i].outerName : classic[i].innerName, mesh)
              .transform();
      skin.*(outer ? fields[i].upper : fields[i].lower) = &layer;
      // Only the arms get a second mesh. Both are kept beside the layer's transform, with the
      // classic one already in place; the layer's filter and its collider each hold the mesh, so a
      // change of arms has to reach both.
      if (Program::Editor::IsArm(classic[i]))
        skin.armMeshes.push_back({&layer, {mesh, makeSkinLayer(slim[i], outer)}});
    }
  }
  // Runs after the loop, when the root holds all twelve layers; each came from makeModelPart and
  // so has a renderer.
  for (const auto& child : root.children()) {
    skin.meshRenderers.push_back(child->gameObject().getComponent<engine::MeshRenderer>());
  }
  return skin;
}

Program::Editor::Item& buildItem(Scene& scene, Transform& parent, const json& config,
                                 const Assets& assets) {
  auto& item = makeModel<Program::Editor::Item>(scene, parent, "Item", config, assets, {0, 0, 0});
  const engine::Vec2Int size = Program::Editor::TextureSizeOf(Program::Editor::ModelKind::Item);
  item.mirror = pictureMirror(size.x, size.y);
  item.faces = pictureFaces(size.x, size.y, "item");
  // The square lies flat at y = 0 and runs from -8 to 8 in x and z, so its middle is on the
  // model's origin.
  item.meshRenderers.push_back(
      &makeModelPart(scene, *item.baseModel, "item", makeFlatSquare({-8, 0, -8}, {8, 0, 8}, size)));
  return item;
}

Program::Editor::Block& buildBlock(Scene& scene, Transform& parent, const json& config,
                                   const Assets& assets) {
  auto& block =
      makeModel<Program::Editor::Block>(scene, parent, "Block", config, assets, {0, 0, 0});
  const engine::Vec2Int size = Program::Editor::TextureSizeOf(Program::Editor::ModelKind::Block);
  block.mirror = pictureMirror(size.x, size.y);
  block.faces = pictureFaces(size.x, size.y, "block");
  // Every face shows the whole picture, so one painted texel appears on all six sides.
  PixelRect whole{0, 0, size.x, size.y};
  block.meshRenderers.push_back(&makeModelPart(
      scene, *block.baseModel, "block",
      makeBox({-8, -8, -8}, {8, 8, 8}, {whole, whole, whole, whole, whole, whole}, size)));
  return block;
}

}  // namespace scenes
