#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "window_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using window_tests::square;

engine::TexturePtr solid(Color c) {
  auto texture = std::make_shared<engine::Texture>(1, 1);
  texture->setPixel(0, 0, c);
  texture->setFilterMode(engine::FilterMode::Point);
  return texture;
}

constexpr Color kGrey{0.8f, 0.8f, 0.8f, 1};

// A grey square seen straight on by a camera 5 units away, turned about y by `yaw` (its parent
// stretched along x by `stretch`), in a scene lit
// by a light whose rays are turned about y by `lightYaw` from travelling along -z (straight at
// the square), with an intensity of 0.5 and an ambient of 0.2.
struct LitSquare {
  float yaw = 0;
  float stretch = 1;  // of the square's parent along x
  float lightYaw = 0;
  bool lit = true;
  Color emission{};
  Color emissionColor{1, 1, 1, 1};

  void build(Scene& s) const {
    auto& camera = s.createObject("camera").addComponent<engine::Camera>();
    camera.transform().setLocalPosition({0, 0, 5});
    GameObject& parent = s.createObject("parent");
    parent.transform().setLocalScale({stretch, 1, 1});
    GameObject& object = s.createObject("square", &parent.transform());
    object.transform().setLocalEulerAngles({0, yaw, 0});
    object.addComponent<engine::MeshFilter>().mesh = square();
    auto& material = object.addComponent<engine::MeshRenderer>().material;
    material.mainTexture = solid(kGrey);
    material.setTexture("_EmissionMap", solid(emission));
    material.emissionColor = emissionColor;
    if (!lit) return;
    GameObject& sun = s.createObject("sun");
    sun.transform().setLocalEulerAngles({0, lightYaw, 0});
    auto& light = sun.addComponent<engine::DirectionalLight>();
    light.intensity = 0.5f;
    light.ambient = {0.2f, 0.2f, 0.2f, 1};
  }
};

struct LightCase {
  const char* name;
  LitSquare scene;
  Color32 expected;
};

void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }

class LightingTest : public ::testing::TestWithParam<LightCase>,
                     public window_tests::WindowFixture {};

TEST_P(LightingTest, AFaceTakesTheAmbientAndTheLightItFacesAndItsEmissionOnTop) {
  const LightCase& c = GetParam();
  show([&c](Scene& s) { c.scene.build(s); });
  Color32 got = pixel(32, 24);
  for (auto [channel, want] :
       {std::pair{got.r, c.expected.r}, {got.g, c.expected.g}, {got.b, c.expected.b}}) {
    EXPECT_LE(std::abs(channel - want), 2)
        << c.name << ": got (" << +got.r << ", " << +got.g << ", " << +got.b << ")";
  }
}

// Grey 0.8 × (0.2 ambient + 0.5 × the cosine between the face's normal and the way to the light).
INSTANTIATE_TEST_SUITE_P(
    Faces, LightingTest,
    ::testing::Values(
        LightCase{"FacingTheLight", {}, {143, 143, 143, 255}},
        LightCase{"TheLightAt60Degrees", {.lightYaw = 60}, {92, 92, 92, 255}},
        LightCase{"TheFaceTurned60Degrees", {.yaw = 60}, {92, 92, 92, 255}},
        LightCase{"TheLightBehindTheFaceGivesAmbientOnly", {.lightYaw = 180}, {41, 41, 41, 255}},
        LightCase{"TheFaceSeenFromItsBackIsLitOnThatSide", {.yaw = 180}, {143, 143, 143, 255}},
        // Turned 60 degrees, then stretched three times along x: it faces the light at 30 degrees.
        LightCase{
            "AStretchTurnsTheFaceTowardsTheLight", {.yaw = 60, .stretch = 3}, {129, 129, 129, 255}},
        LightCase{"EmissionAddsScaledByItsColour",
                  {.emission = {1, 0, 0, 1}, .emissionColor = {0.25f, 0.25f, 0.25f, 1}},
                  {207, 143, 143, 255}},
        LightCase{"WithoutALightOnlyTheEmissionShowsExactly",
                  {.lit = false, .emission = {0.2f, 0.6f, 1, 1}},
                  {51, 153, 255, 255}}),
    [](const ::testing::TestParamInfo<LightCase>& param) { return std::string(param.param.name); });

}  // namespace
