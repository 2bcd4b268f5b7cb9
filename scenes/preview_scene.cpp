/*
 * Builds the walk-around preview from preview.json: light, ground, obstacles, camera rig, player,
 * and a canvas with the joystick and the back button. Small builders each make one part and return
 * the component or transforms that others need, and buildPreviewScene links them at the end. The
 * camera rig's controller and the player's mover point at each other, so both must exist before
 * they are linked. The arms variant is taken from SaveTextureScene while the character is built,
 * so it must be set before this scene is.
 */
#include "scenes/preview_scene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/walk_cycle.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layers.h"
#include "engine/ui/event_system.h"
#include "preview/back_editor.h"
#include "preview/controller_player.h"
#include "preview/move_player.h"
#include "preview/save_texture_scene.h"
#include "preview/set_texture.h"
#include "scenes/box_mesh.h"
#include "scenes/skin_parts.h"
#include "scenes/widgets.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

// Takes the first three numbers of an array. A shorter array throws, and further elements are
// ignored.
Vec3 vec3(const json& values) {
  return {values.at(0).get<float>(), values.at(1).get<float>(), values.at(2).get<float>()};
}
Color color(const json& value) { return parseColor(value.get<std::string>()); }

// Point filtering keeps neighbouring texels from blending, which the ground's two-texel texture
// relies on.
engine::TexturePtr pointTexture(int width, int height) {
  auto texture = std::make_shared<engine::Texture>(width, height);
  texture->setFilterMode(engine::FilterMode::Point);
  return texture;
}

engine::TexturePtr solidTexture(Color c) {
  engine::TexturePtr texture = pointTexture(1, 1);
  texture->setPixel(0, 0, c);
  return texture;
}

// A round picture for the joystick, its rim softened over one texel so that it scales smoothly.
engine::TexturePtr discTexture(int side, Color c) {
  // Made directly and not through pointTexture, because hard texel edges would undo the soft rim.
  auto texture = std::make_shared<engine::Texture>(side, side);
  float r = static_cast<float>(side) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Measured from the middle of the pixel to the middle of the disc. With a side of 8, r is 4:
      // pixel (0, 3) lies 3.54 away and gets 0.46 of the colour's alpha, while the corner pixel at
      // 4.95 gets none.
      float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
      texture->setPixel(x, y, {c.r, c.g, c.b, c.a * std::clamp(r - d, 0.0f, 1.0f)});
    }
  }
  return texture;
}

// The ground and the obstacles pass no parent, and the character's layers pass no texture, since
// their renderers are handed to SetTexture instead.
GameObject& addMesh(Scene& scene, Transform* parent, std::string name, engine::MeshPtr mesh,
                    engine::TexturePtr texture) {
  GameObject& object = scene.createObject(std::move(name), parent);
  object.addComponent<engine::MeshFilter>().mesh = std::move(mesh);
  object.addComponent<engine::MeshRenderer>().material.mainTexture = std::move(texture);
  return object;
}

// Square tiles in two alternating colours, centred on the origin at height 0.
void buildGround(Scene& scene, const json& config) {
  int tiles = config.at("tiles").get<int>();
  float side = config.at("tileSize").get<float>();
  engine::TexturePtr colours = pointTexture(2, 1);
  colours->setPixel(0, 0, color(config.at("colors").at(0)));
  colours->setPixel(1, 0, color(config.at("colors").at(1)));
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  // Half the ground's width to the negative side: 4 tiles of side 2 start at -4 and end at 4. The
  // same start serves x and z.
  float start = -side * static_cast<float>(tiles) / 2;
  for (int i = 0; i < tiles; ++i) {
    for (int j = 0; j < tiles; ++j) {
      float x = start + side * static_cast<float>(i);
      float z = start + side * static_cast<float>(j);
      // Each tile has four vertices of its own, because tiles that touch need different texture
      // coordinates at the corners they share. The index of the first is taken before the
      // insertion and anchors the tile's triangles.
      int first = static_cast<int>(vertices.size());
      vertices.insert(vertices.end(),
                      {{x, 0, z}, {x + side, 0, z}, {x + side, 0, z + side}, {x, 0, z + side}});
      // The two values are the centres of the texels in a texture two wide. All four corners use
      // the same point, so a tile has one flat colour.
      Vec2 texel{(i + j) % 2 == 0 ? 0.25f : 0.75f, 0.5f};
      uv.insert(uv.end(), {texel, texel, texel, texel});
      // Both triangles go round the tile in the same direction and so face the same side.
      // Reversing one would turn it over.
      triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  }
  addMesh(scene, nullptr, "Ground",
          std::make_shared<engine::Mesh>(std::move(vertices), std::move(uv), std::move(triangles)),
          colours);
}

void buildObstacles(Scene& scene, const json& obstacles) {
  for (const json& config : obstacles) {
    Vec3 size = vec3(config.at("size"));
    // One pixel on a 1 × 1 texture, so that all six faces show the single colour.
    PixelRect whole{0, 0, 1, 1};
    GameObject& box = addMesh(
        scene, nullptr, config.at("name").get<std::string>(),
        makeBox(size * -0.5f, size * 0.5f, {whole, whole, whole, whole, whole, whole}, {1, 1}),
        solidTexture(color(config.at("color"))));
    // The mesh reaches half its size to either side of its origin, so the configured position is
    // the box's middle and not its foot: a box 2 high that stands on the ground needs y = 1.
    box.transform().setLocalPosition(vec3(config.at("position")));
    // The same size as the mesh, so that what stops the player matches what is seen.
    box.addComponent<engine::BoxCollider>().size = size;
  }
}

void buildLight(Scene& scene, const json& config) {
  GameObject& sun = scene.createObject("Sun");
  sun.transform().setLocalEulerAngles(vec3(config.at("eulerAngles")));
  auto& light = sun.addComponent<engine::DirectionalLight>();
  light.color = color(config.at("color"));
  light.intensity = config.at("intensity").get<float>();
  light.ambient = color(config.at("ambient"));
}

// The skin's boxes, each part hanging from its joint (shoulders and hips for the limbs, so that
// they swing there), both layers wearing the handed-over skin.
engine::Animator& buildCharacter(Scene& scene, Transform& player, const json& config) {
  // Joints and boxes below this object are measured in texels. Only its scale turns them into
  // world units, so no child should apply unitsPerTexel again.
  GameObject& body = scene.createObject("Character", &player);
  float scale = config.at("unitsPerTexel").get<float>();
  body.transform().setLocalScale({scale, scale, scale});
  auto& dress = body.addComponent<Program::SetTexture>();
  auto walk = std::make_unique<engine::WalkCycle>();
  const json& walkConfig = config.at("walk");
  walk->swingDegrees = walkConfig.at("swingDegrees").get<float>();
  walk->stridesPerSecond = walkConfig.at("stridesPerSecond").get<float>();
  walk->blendSeconds = walkConfig.at("blendSeconds").get<float>();
  Color emission = color(config.at("emission"));
  // The preview is built after the skin was handed over: its arms are known.
  for (const SkinPart& part : Program::Editor::SkinParts(Program::SaveTextureScene::Arms())) {
    // Every part needs a joint under its outer name, as at() throws for a missing one. The swing
    // phases further down are optional.
    Vec3 at = vec3(config.at("joints").at(part.outerName));
    GameObject& joint =
        scene.createObject(std::string(part.outerName) + "Joint", &body.transform());
    joint.transform().setLocalPosition(at);
    for (bool outer : {false, true}) {
      // The joint moves the layer by `at` and the mesh is built shifted by -at, so the part stays
      // where the layout has it while turning about the joint. A box from y = 12 to 24 on a joint
      // at 24 gets a mesh from -12 to 0, which ends up at 12 to 24 again.
      GameObject& layer =
          addMesh(scene, &joint.transform(), outer ? part.outerName : part.innerName,
                  makeSkinLayer(part, outer, -at), nullptr);
      auto* renderer = layer.getComponent<engine::MeshRenderer>();
      renderer->material.emissionColor = emission;
      dress.renderers.push_back(renderer);
    }
    const json& phases = walkConfig.at("phaseDegrees");
    // A part without a phase in the config is not added to the walk and keeps still.
    if (phases.contains(part.outerName)) {
      walk->limbs.push_back({&joint.transform(), phases.at(part.outerName).get<float>(), {}});
    }
  }
  auto& animator = body.addComponent<engine::Animator>();
  // Ownership passes to the animator, so the limbs must all be added before this line. They point
  // at joint transforms that belong to the scene.
  animator.animation = std::move(walk);
  return animator;
}

// Builds the moving object with the character as its child, so that moving the player carries the
// whole body along. The returned mover still lacks its controllerPlayer, which buildPreviewScene
// sets.
Program::Render::MovePlayer& buildPlayer(Scene& scene, const json& config) {
  GameObject& player = scene.createObject("Player");
  player.transform().setLocalPosition(vec3(config.at("start")));
  auto& controller = player.addComponent<engine::CharacterController>();
  const json& capsule = config.at("controller");
  controller.center = vec3(capsule.at("center"));
  controller.radius = capsule.at("radius").get<float>();
  controller.height = capsule.at("height").get<float>();
  auto& move = player.addComponent<Program::Render::MovePlayer>();
  move.characterController = &controller;
  move.animator = &buildCharacter(scene, player.transform(), config);
  move.maxSpeed = config.at("maxSpeed").get<float>();
  return move;
}

Program::Render::ControllerPlayer& buildCameraRig(Scene& scene, const json& config) {
  GameObject& rig = scene.createObject("CameraRig");
  // Made before the character's walk, so that the walk reads this frame's joystick.
  auto& control = rig.addComponent<Program::Render::ControllerPlayer>();
  // The controller is given the rig, not the camera. The camera is a child at a fixed offset, so
  // turning the rig swings it round the pivot.
  control.cameraPos = &rig.transform();
  GameObject& cameraObject = scene.createObject("Camera", &rig.transform());
  // Behind the rig's pivot, looking the way the rig looks.
  cameraObject.transform().setLocalPosition({0, 0, config.at("distance").get<float>()});
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.fieldOfView = config.at("fieldOfView").get<float>();
  camera.minHorizontalFieldOfView = config.at("minHorizontalFieldOfView").get<float>();
  camera.nearClip = config.at("nearClip").get<float>();
  camera.farClip = config.at("farClip").get<float>();
  Color sky = color(config.at("background"));
  // The background is made opaque whatever alpha the configured colour has.
  camera.background = {sky.r, sky.g, sky.b, 1};
  return control;
}

// Carries the joystick's parts from its builder to the controller. The transforms belong to the
// scene, and the radius is in the canvas's units.
struct Joystick {
  Transform* base;
  Transform* knob;
  float radius;
};

// At the bottom left, where a thumb rests in either orientation. The base's pivot is its centre,
// and all of the disc takes the joystick; the margin leaves room for the knob on the rim.
Joystick buildJoystick(Scene& scene, Transform& canvas, const json& config) {
  float radius = config.at("radius").get<float>();
  float knob = config.at("knobSize").get<float>();
  float margin = config.at("margin").get<float>();
  // The side of the generated pictures in pixels. It sets how fine the discs look, not how large
  // they appear.
  int picture = config.at("pictureSize").get<int>();
  // The margin is measured to the rim, not the centre. With a radius of 100 and a margin of 60 the
  // centre is at 160 and the disc spans 60 to 260. A knob on the rim reaches half its size further
  // out, so the margin should be at least half of knobSize.
  float centre = margin + radius;
  engine::ui::Image& base =
      makePicture(scene, canvas, "Joystick",
                  {{0, 0}, {0, 0}, {0.5f, 0.5f}, {centre, centre}, {2 * radius, 2 * radius}},
                  discTexture(picture, color(config.at("baseColor"))));
  engine::ui::Image& stick =
      makePicture(scene, base.transform(), "Knob", Place::at({0.5f, 0.5f}, {}, {knob, knob}),
                  discTexture(picture, color(config.at("knobColor"))));
  return {&base.transform(), &stick.transform(), radius};
}

}  // namespace

void buildPreviewScene(Scene& scene, const Assets& assets) {
  // Kept as a local copy for the whole build, because the references taken below point into it.
  json config = assets.json("preview.json");

  auto& eventSystem = scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  buildLight(scene, config.at("light"));
  buildGround(scene, config.at("ground"));
  buildObstacles(scene, config.at("obstacles"));
  // Keep the rig before the player: the walk reads the joystick through this controller and would
  // otherwise be a frame behind.
  auto& control = buildCameraRig(scene, config.at("camera"));
  auto& move = buildPlayer(scene, config.at("character"));

  GameObject& canvasObject = makeCanvas(scene, config.at("canvas"));
  Joystick joystick = buildJoystick(scene, canvasObject.transform(), config.at("joystick"));

  const json& back = config.at("backButton");
  float side = back.at("size").get<float>();
  float margin = back.at("margin").get<float>();
  auto& backButton =
      makeIconButton(scene, canvasObject.transform(), "Back",
                     Place::at({0, 1}, {margin, -margin}, {side, side}), assets.icon("back"));
  backButton.gameObject().addComponent<Program::BackEditor>().button = &backButton;

  const json& controlConfig = config.at("control");
  // The remaining links wait until here because they cross between the rig, the player and the
  // canvas. The panel and the radius come from the same Joystick, so the controller's reach
  // matches the disc as drawn.
  control.speedRotate = controlConfig.at("speedRotate").get<float>();
  control.player = &move.transform();
  control.panel = joystick.base;
  control.eventSystem = &eventSystem;
  control.radius = joystick.radius;
  control.joistic = joystick.knob;
  control.rotate = vec3(controlConfig.at("startRotate"));
  control.pivotOffset = vec3(controlConfig.at("pivotOffset"));
  // Closes the circle: the controller already holds the player's transform, and the mover now gets
  // the controller.
  move.controllerPlayer = &control;
}

}  // namespace scenes
