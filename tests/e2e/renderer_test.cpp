/*
 * Drives the renderer frame by frame and checks the pixels and counters that come out. A test
 * builds a scene from the helpers at the top with show(), often changes something and calls
 * draw(), then reads the picture through pixel() or pixelAt() and the work done through
 * renderer.stats(). The scenes hold no light, so a model shows its emission texture alone, which
 * lets colours be compared exactly. The fixtures declared here use a screen of 64 × 48 pixels with
 * row 0 at the bottom; two of them cover a window twice that size and drawing straight into the
 * window.
 */
#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "window_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;
using window_tests::square;
using window_tests::WindowFixture;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
// Alpha 0 makes a mesh texel a hole; the colour channels then play no part.
constexpr Color kClear{0, 0, 0, 0};

// A picture of 2 × 2 texels, bottom row first, sampled nearest.
engine::TexturePtr texels(Color a, Color b, Color c, Color d) {
  // The arguments run lower left, lower right, upper left, upper right. Nearest sampling keeps
  // neighbouring texels from mixing, so a pixel inside a texel has exactly its colour.
  auto texture = std::make_shared<engine::Texture>(2, 2);
  texture->setPixel(0, 0, a);
  texture->setPixel(1, 0, b);
  texture->setPixel(0, 1, c);
  texture->setPixel(1, 1, d);
  texture->setFilterMode(engine::FilterMode::Point);
  return texture;
}

// As the editor's models are: the texture is both the albedo and the emission.
GameObject& addModel(Scene& scene, const char* name, Vec3 position, float scale,
                     engine::MeshPtr mesh, engine::TexturePtr texture, bool emissive = true) {
  GameObject& object = scene.createObject(name);
  object.transform().setLocalPosition(position);
  object.transform().setLocalScale({scale, scale, scale});
  object.addComponent<engine::MeshFilter>().mesh = std::move(mesh);
  auto& renderer = object.addComponent<engine::MeshRenderer>();
  // The emission takes its copy of the pointer before the next line moves it away; in the other
  // order it would be given an empty pointer.
  if (emissive) renderer.material.setTexture("_EmissionMap", texture);
  renderer.material.mainTexture = std::move(texture);
  return object;
}

engine::Camera& addCamera(Scene& scene) {
  auto& camera = scene.createObject("camera").addComponent<engine::Camera>();
  camera.transform().setLocalPosition({0, 0, 5});
  // In bytes this is (51, 102, 153), for example 0.2 × 255 = 51, the value the tests expect
  // wherever nothing covers the background.
  camera.background = {0.2f, 0.4f, 0.6f, 1};
  return camera;
}

class RendererTest : public ::testing::Test, public WindowFixture {
 protected:
  explicit RendererTest(Target target = Target::OwnPicture)
      : WindowFixture({64, 48}, {64, 48}, target) {}
  // The screen pixel where the camera sees a world point.
  Color32 pixelAt(Vec3 world) const {
    // Needs a scene with a camera in it, so call it after show(); the first camera found is the
    // one used. The projection goes by where that camera stands now, not where it stood when the
    // frame was drawn.
    engine::Camera* camera = runtime.scene()->componentsOfType<engine::Camera>().front();
    Vec3 p = camera->worldToScreenPoint(world);
    return pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
  }
};

TEST_F(RendererTest, MeshesShowTheirTexelsOverTheBackgroundWithTransparentTexelsCutOut) {
  show([](Scene& s) {
    addCamera(s);
    // Drawn first and nearest: the one behind must not cover it.
    addModel(s, "front", {0, 0, 0}, 1, square(), texels(kRed, kClear, kBlue, {1, 1, 1, 0.5f}));
    // Set back and 1.5 times as large, so it fills the hole in the front square with green.
    addModel(s, "behind", {0, 0, -1}, 1.5f, square(), texels(kGreen, kGreen, kGreen, kGreen));
    addModel(s, "unlit", {2.8f, 2, 0}, 0.3f, square(), texels(kRed, kRed, kRed, kRed), false);
    // Nearer to the camera than the front square and of the same size, so it would cover the
    // points tested below if an inactive object were drawn.
    addModel(s, "hidden", {0, 0, 1}, 1, square(), texels(kRed, kRed, kRed, kRed)).setActive(false);
  });
  EXPECT_EQ(pixelAt({-0.5f, -0.5f, 0}), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixelAt({0.5f, -0.5f, 0}), (Color32{0, 255, 0, 255})) << "alpha 0 is cut out";
  EXPECT_EQ(pixelAt({-0.5f, 0.5f, 0}), (Color32{0, 0, 255, 255}));
  // This texel has alpha 0.5 and still comes out full white: meshes are not blended by alpha, a
  // texel is either there or cut out.
  EXPECT_EQ(pixelAt({0.5f, 0.5f, 0}), (Color32{255, 255, 255, 255})) << "only alpha 0 is cut out";
  EXPECT_EQ(pixelAt({2.8f, 2, 0}), (Color32{0, 0, 0, 255})) << "no light, no emission: black";
  EXPECT_EQ(pixel(0, 0), (Color32{51, 102, 153, 255})) << "the camera's background";
}

TEST_F(RendererTest, TextureWritesShowFromTheFrameAfterApply) {
  // The test keeps its own pointer to the picture the model shows, so the writes below reach the
  // model without touching its material.
  engine::TexturePtr picture = texels(kRed, kRed, kRed, kRed);
  show([&](Scene& s) {
    addCamera(s);
    addModel(s, "model", {}, 1, square(), picture);
  });
  // Writes the lower left texel, the one seen at (-0.5, -0.5). The draw before apply() must still
  // show the old red.
  picture->setPixel(0, 0, kGreen);
  draw();
  EXPECT_EQ(pixelAt({-0.5f, -0.5f, 0}), (Color32{255, 0, 0, 255})) << "not applied yet";
  picture->apply();
  draw();
  EXPECT_EQ(pixelAt({-0.5f, -0.5f, 0}), (Color32{0, 255, 0, 255}));

  // Shrinks the picture from 2 × 2 texels to a single blue one. The point checked next lay in the
  // upper right texel, which was red until now.
  picture->setPixels(1, 1, {0, 0, 255, 255});
  picture->apply();
  draw();
  EXPECT_EQ(pixelAt({0.5f, 0.5f, 0}), (Color32{0, 0, 255, 255})) << "a new size is uploaded too";
}

TEST_F(RendererTest, MeshEditsShowInTheNextFrame) {
  engine::MeshPtr mesh = square();
  show([&](Scene& s) {
    addCamera(s);
    addModel(s, "model", {}, 1, mesh, texels(kRed, kRed, kRed, kRed));
  });
  // Makes sure the square covers this point at first; otherwise the background seen there after
  // the edit would prove nothing.
  ASSERT_EQ(pixelAt({-0.5f, 0, 0}), (Color32{255, 0, 0, 255}));
  // Moves the corners to x from 0 to 2 and keeps the texture coordinates and triangles. The point
  // at x = -0.5 is uncovered and x = 1.5 is inside. Unlike a texture's texels, the change needs no
  // apply().
  mesh->set({{0, -1, 0}, {2, -1, 0}, {2, 1, 0}, {0, 1, 0}}, mesh->uv(), mesh->triangles());
  draw();
  EXPECT_EQ(pixelAt({-0.5f, 0, 0}), (Color32{51, 102, 153, 255}));
  EXPECT_EQ(pixelAt({1.5f, 0, 0}), (Color32{255, 0, 0, 255}));
}

TEST_F(RendererTest, FreesTheGpuCopiesOfTexturesAndMeshesThatNobodyUses) {
  show([](Scene& s) {
    addCamera(s);
    // The two models share neither mesh nor texture, so dropping one must lower both counts by
    // exactly one.
    addModel(s, "kept", {}, 1, square(), texels(kRed, kRed, kRed, kRed));
    addModel(s, "dropped", {1, 0, 0}, 1, square(), texels(kRed, kRed, kRed, kRed));
  });
  // A copy, not a reference, so the draws below cannot change the numbers compared against.
  engine::gl::Renderer::Stats before = renderer.stats();
  runtime.scene()->destroy(*runtime.scene()->find("dropped"));
  draw();  // the object goes at the end of this frame
  // The first frame without the object, in which its mesh and texture have no user left.
  draw();
  EXPECT_EQ(renderer.stats().residentTextures, before.residentTextures - 1);
  EXPECT_EQ(renderer.stats().residentMeshes, before.residentMeshes - 1);
  EXPECT_EQ(renderer.stats().meshDrawCalls, 1);
}

// A driver may give a freed texture's name to the next one made (llvmpipe does not), which must
// then be bound although the name looks bound already.
TEST_F(RendererTest, ATextureMadeAfterOneBoundWasFreedShows) {
  show([](Scene& s) {
    addCamera(s);
    addModel(s, "model", {}, 1, square(), texels(kRed, kRed, kRed, kRed));
  });
  GameObject& model = *runtime.scene()->find("model");
  engine::Material& material = model.getComponent<engine::MeshRenderer>()->material;
  // Nothing refers to the red picture, bound when it was drawn, once a frame without it is drawn.
  model.setActive(false);
  // Both slots hold the red picture, so both have to let go of it; one left set would keep the
  // picture alive and its GPU copy with it.
  material.mainTexture = nullptr;
  material.setTexture("_EmissionMap", nullptr);
  draw();
  model.setActive(true);
  // Made after the frame that frees the red copy, so that the green one can be given the freed
  // name.
  engine::TexturePtr green = texels(kGreen, kGreen, kGreen, kGreen);
  material.mainTexture = green;
  material.setTexture("_EmissionMap", green);
  draw();
  EXPECT_EQ(pixelAt({0, 0, 0}), (Color32{0, 255, 0, 255}));
}

// User-interface scenes: a canvas whose units are screen pixels (the screen's short side is 48).
engine::ui::Canvas& addCanvas(Scene& s, const char* name, int sortingOrder) {
  auto& canvas = s.createObject(name).addComponent<engine::ui::Canvas>();
  canvas.referenceShortSide = 48;
  canvas.sortingOrder = sortingOrder;
  return canvas;
}

engine::ui::Image& addImage(Scene& s, GameObject& parent, const char* name, Vec2 min, Vec2 size,
                            Color color) {
  GameObject& object = s.createObject(name, &parent.transform());
  auto& rect = object.addComponent<engine::ui::RectTransform>();
  // With anchors and pivot in the lower left corner, `min` is the distance from the parent's lower
  // left corner to the image's. In a panel at (0, 0), a veil at (8, 8) of size 8 × 8 covers pixels
  // 8 to 15 each way.
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.anchoredPosition = min;
  rect.sizeDelta = size;
  auto& image = object.addComponent<engine::ui::Image>();
  image.color = color;
  return image;
}

void addUiScene(Scene& s) {
  addCamera(s);
  s.createObject("events").addComponent<engine::ui::EventSystem>();
  // Made first, drawn last: its sorting order is higher.
  GameObject& top = addCanvas(s, "top", 1).gameObject();
  // Covers x 40 to 47 and y 0 to 7, which lies within the red panel below, so the pixel there
  // tells which canvas was drawn last.
  addImage(s, top, "over", {40, 0}, {8, 8}, kGreen);
  GameObject& main = addCanvas(s, "main", 0).gameObject();
  GameObject& panel = addImage(s, main, "panel", {0, 0}, {48, 24}, kRed).gameObject();
  addImage(s, panel, "veil", {8, 8}, {8, 8}, {0, 0, 1, 0.5f});
  // As large as the panel and later among its canvas's images, so it would turn the panel green if
  // it were drawn.
  addImage(s, panel, "hidden", {0, 0}, {48, 24}, kGreen).gameObject().setActive(false);
  // The sprite shows the right column of its picture: blue below, green above.
  auto& sprite = addImage(s, main, "sprite", {0, 30}, {8, 16}, {1, 1, 1, 1});
  sprite.sprite.texture = texels(kRed, kBlue, kRed, kGreen);
  // Starts at texel (1, 0) and is 1 wide and 2 high. Stretched over 8 × 16 pixels from y = 30, the
  // blue texel fills rows 30 to 37 and the green one rows 38 to 45.
  sprite.sprite.texels = {{1, 0}, {1, 2}};
}

TEST_F(RendererTest, ImagesDrawOnTopInCanvasOrderThenChildOrderBlendedByAlpha) {
  show(addUiScene);
  EXPECT_EQ(pixel(2, 2), (Color32{255, 0, 0, 255}));
  Color32 veiled = pixel(12, 12);
  // Half blue over full red gives 127.5 in both channels, which may round either way, hence the
  // tolerance of 1.
  EXPECT_NEAR(veiled.r, 128, 1);
  EXPECT_EQ(veiled.g, 0);
  EXPECT_NEAR(veiled.b, 128, 1);
  EXPECT_EQ(pixel(44, 4), (Color32{0, 255, 0, 255})) << "the canvas of higher order is on top";
  EXPECT_EQ(pixel(1, 34), (Color32{0, 0, 255, 255})) << "the sprite's texels only";
  EXPECT_EQ(pixel(1, 41), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(pixel(60, 40), (Color32{51, 102, 153, 255}));
}

TEST_F(RendererTest, PlainImagesInARowShareOneDrawCall) {
  show([](Scene& s) {
    addCamera(s);
    s.createObject("events").addComponent<engine::ui::EventSystem>();
    GameObject& canvas = addCanvas(s, "canvas", 0).gameObject();
    for (int i = 0; i < 12; ++i) {
      addImage(s, canvas, "cell", {static_cast<float>(i * 5), 0}, {4, 4}, {1, 1, 1, 1});
    }
  });
  EXPECT_EQ(renderer.stats().uiDrawCalls, 1);
}

TEST_F(RendererTest, ImagesOfOneColourJoinTheDrawCallOfThePicturesAroundThem) {
  engine::TexturePtr picture = texels(kRed, kRed, kRed, kRed);
  show([&picture](Scene& s) {
    addCamera(s);
    s.createObject("events").addComponent<engine::ui::EventSystem>();
    GameObject& canvas = addCanvas(s, "canvas", 0).gameObject();
    // Eight images that alternate between no texture and a picture; a change of texture between
    // them would split the draw call.
    for (int i = 0; i < 4; ++i) {
      // A button as the editor has them: a plain background, its icon on top.
      addImage(s, canvas, "background", {static_cast<float>(i * 12), 0}, {10, 10}, kBlue);
      auto& icon = addImage(s, canvas, "icon", {static_cast<float>(i * 12 + 2), 2}, {6, 6},
                            {1, 1, 1, 1});
      icon.sprite = engine::ui::Sprite::whole(picture);
    }
  });
  EXPECT_EQ(renderer.stats().uiDrawCalls, 1);
  EXPECT_EQ(pixel(1, 1), (Color32{0, 0, 255, 255}));
  // The second button's background starts at x = 12 and its icon covers x 14 to 19 and y 2 to 7,
  // so this pixel lies on the icon.
  EXPECT_EQ(pixel(17, 5), (Color32{255, 0, 0, 255}));
}

// Buttons as the editor has them, each icon a picture of its own: the icons are drawn from one
// texture in one call, each showing its own texels; one whose texels change shows them, drawn
// on its own.
TEST_F(RendererTest, IconsShareOneDrawCallAndEachShowsItsOwnTexels) {
  const Color kWhite{1, 1, 1, 1};
  const Color colours[] = {kRed, kGreen, kBlue, kWhite};
  // The same four colours as bytes, in the same order as `colours`, so that one index serves both
  // the making and the checking.
  const Color32 shown[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
  constexpr int kIcons = 6;
  std::vector<engine::TexturePtr> pictures;
  for (int i = 0; i < kIcons; ++i) {
    // Starts one colour further on for the next icon, so neighbours differ in all four texels.
    // Icons 4 and 5 repeat the texels of 0 and 1 but are pictures of their own.
    pictures.push_back(texels(colours[i % 4], colours[(i + 1) % 4], colours[(i + 2) % 4],
                              colours[(i + 3) % 4]));
  }
  show([&pictures](Scene& s) {
    addCamera(s);
    s.createObject("events").addComponent<engine::ui::EventSystem>();
    GameObject& canvas = addCanvas(s, "canvas", 0).gameObject();
    for (int i = 0; i < kIcons; ++i) {
      float left = static_cast<float>(i * 10);
      addImage(s, canvas, "background", {left, 0}, {10, 10}, {0.5f, 0.5f, 0.5f, 1});
      auto& icon = addImage(s, canvas, "icon", {left + 1, 1}, {8, 8}, {1, 1, 1, 1});
      icon.sprite = engine::ui::Sprite::whole(pictures[i]);
    }
  });
  EXPECT_EQ(renderer.stats().uiDrawCalls, 1);
  // Each texel of an icon is 4 x 4 pixels; the icon's lower left at (10 i + 1, 1).
  auto expectIcon = [&](int i, const Color32 (&texel)[4]) {
    // Offsets 1 and 6 across, and 1 and 5 up, fall inside the 4 pixel wide texels rather than on
    // their edges. For icon 2, left is 21, so x is 22 and 27.
    int left = i * 10 + 1;
    EXPECT_EQ(pixel(left + 1, 2), texel[0]) << "icon " << i << ", lower left";
    EXPECT_EQ(pixel(left + 6, 2), texel[1]) << "icon " << i << ", lower right";
    EXPECT_EQ(pixel(left + 1, 6), texel[2]) << "icon " << i << ", upper left";
    EXPECT_EQ(pixel(left + 6, 6), texel[3]) << "icon " << i << ", upper right";
  };
  for (int i = 0; i < kIcons; ++i) {
    expectIcon(i, {shown[i % 4], shown[(i + 1) % 4], shown[(i + 2) % 4], shown[(i + 3) % 4]});
  }

  // Texel (0, 0) of picture 2 was blue and turns black; the other three stay as they were.
  pictures[2]->setPixel(0, 0, {0, 0, 0, 1});
  pictures[2]->apply();
  draw();
  expectIcon(2, {{0, 0, 0, 255}, shown[3], shown[0], shown[1]});
  // The neighbour must keep its own texels when the picture beside it changes.
  expectIcon(3, {shown[3], shown[0], shown[1], shown[2]});
  // The icons before it, the changed one, and those after it.
  EXPECT_EQ(renderer.stats().uiDrawCalls, 3);
}

// More icons than one texture holds over two frames: each frame's icons show their own colours,
// the second's and the first's again after it.
TEST_F(RendererTest, IconsOfFramesTooManyForOneTextureEachShowTheirOwn) {
  constexpr int kIcons = 40;  // of 32 x 32 texels: more than half the atlas each set
  auto pictureOf = [](int i) {
    auto picture = std::make_shared<engine::Texture>(32, 32);
    picture->setFilterMode(engine::FilterMode::Point);
    // One flat colour per picture, so it does not matter which texels survive the shrinking from
    // 32 × 32 to 4 × 4 pixels. The colour depends on i, which runs to 79 over both sets, so 3 × i
    // stays within a byte (237) and no two pictures look alike.
    Color c{static_cast<float>(i * 3) / 255, static_cast<float>(255 - i * 3) / 255, 0.5f, 1};
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) picture->setPixel(x, y, c);
    }
    return picture;
  };
  std::vector<engine::TexturePtr> sets[2];
  for (int i = 0; i < kIcons; ++i) {
    sets[0].push_back(pictureOf(i));
    sets[1].push_back(pictureOf(i + kIcons));
  }
  // Plain pointers to images the scene owns, good as long as the scene keeps them; the loop below
  // swaps their sprites and leaves the objects in place.
  std::vector<engine::ui::Image*> icons;
  show([&](Scene& s) {
    addCamera(s);
    s.createObject("events").addComponent<engine::ui::EventSystem>();
    GameObject& canvas = addCanvas(s, "canvas", 0).gameObject();
    for (int i = 0; i < kIcons; ++i) {
      // Sixteen icons to a row of 64 pixels: icon 17 sits at (4, 4).
      Vec2 at{static_cast<float>(i % 16 * 4), static_cast<float>(i / 16 * 4)};
      icons.push_back(&addImage(s, canvas, "icon", at, {4, 4}, {1, 1, 1, 1}));
      icons.back()->sprite = engine::ui::Sprite::whole(sets[0][i]);
    }
  });
  // The first pass sets what show() has drawn already, the second needs room for 40 new pictures,
  // and the third asks again for those that may have had to make way.
  for (int set : {0, 1, 0}) {
    for (int i = 0; i < kIcons; ++i) icons[i]->sprite = engine::ui::Sprite::whole(sets[set][i]);
    draw();
    for (int i = 0; i < kIcons; ++i) {
      // Picture number over both sets: icon 5 of set 1 is number 45, with red 135 and green 255 -
      // 135 = 120. Blue 0.5 is expected as 128.
      int n = i + set * kIcons;
      EXPECT_EQ(pixel(i % 16 * 4 + 2, i / 16 * 4 + 2),
                (Color32{static_cast<std::uint8_t>(n * 3), static_cast<std::uint8_t>(255 - n * 3),
                         128, 255}))
          << "icon " << i << " of set " << set;
    }
  }
}

TEST_F(RendererTest, DrawsAFrameOnlyWhenWhatItShowsDiffersFromTheLastOne) {
  struct Case {
    const char* change;
    std::function<void(Scene&, engine::Runtime&)> make;
    bool drawn;
  };
  auto image = [](Scene& s, const char* name) {
    return s.find(name)->getComponent<engine::ui::Image>();
  };
  const Case cases[] = {
      {"nothing", [](Scene&, engine::Runtime&) {}, false},
      {"the same colour set again",
       [&](Scene& s, engine::Runtime&) { image(s, "panel")->color = kRed; }, false},
      {"texels written, not applied",
       [&](Scene& s, engine::Runtime&) {
         // The write alone must not count as a change, since the picture on the GPU is still the
         // old one until apply().
         image(s, "sprite")->sprite.texture->setPixel(1, 0, kRed);
       },
       false},
      {"a colour", [&](Scene& s, engine::Runtime&) { image(s, "panel")->color = kBlue; }, true},
      {"texels applied",
       [&](Scene& s, engine::Runtime&) { image(s, "sprite")->sprite.texture->apply(); }, true},
      {"a filter",
       [&](Scene& s, engine::Runtime&) {
         image(s, "sprite")->sprite.texture->setFilterMode(engine::FilterMode::Bilinear);
       },
       true},
      {"another picture of the same texels",
       [&](Scene& s, engine::Runtime&) {
         // The texels are equal but the texture is another object, and that alone counts as a
         // change.
         image(s, "sprite")->sprite.texture = texels(kRed, kBlue, kRed, kGreen);
       },
       true},
      {"an image moved",
       [](Scene& s, engine::Runtime&) {
         s.find("veil")->getComponent<engine::ui::RectTransform>()->anchoredPosition = {9, 8};
       },
       true},
      {"an object hidden", [](Scene& s, engine::Runtime&) { s.find("veil")->setActive(false); },
       true},
      {"the camera moved",
       [](Scene& s, engine::Runtime&) {
         // This scene has no mesh, so the picture looks the same from the new place; a frame is
         // drawn all the same, because what goes into it differs.
         s.componentsOfType<engine::Camera>().front()->transform().setLocalPosition({0, 0, 6});
       },
       true},
      {"the screen's size", [](Scene&, engine::Runtime& r) { r.screen().width = 60; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // A fresh window and scene for each case, apart from the test's own fixture, so one change
    // cannot carry over into the next case.
    WindowFixture fixture;
    fixture.show(addUiScene);
    ASSERT_TRUE(fixture.renderer.stats().drawn) << "the first frame";
    fixture.draw();
    // An unchanged frame has to be skipped first; otherwise a frame drawn after the change could
    // not be put down to the change.
    ASSERT_FALSE(fixture.renderer.stats().drawn) << "a frame like the last";
    c.make(*fixture.runtime.scene(), fixture.runtime);
    fixture.draw();
    EXPECT_EQ(fixture.renderer.stats().drawn, c.drawn);
  }
}

TEST_F(RendererTest, AFrameNotDrawnLeavesTheLastPictureWhole) {
  show(addUiScene);
  engine::TexturePtr first = frame;
  draw();
  ASSERT_FALSE(renderer.stats().drawn);
  EXPECT_EQ(pixel(2, 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel(44, 4), (Color32{0, 255, 0, 255}));
  // This form of std::equal takes the length from the first range and relies on the second being
  // at least as long, which holds as the screen's size has not changed.
  EXPECT_TRUE(std::equal(first->pixels().begin(), first->pixels().end(), frame->pixels().begin()));
}

TEST_F(RendererTest, TextIsDrawnTintedByItsColour) {
  // Set before the scene is built, because the text below names no font of its own.
  engine::ui::Text::setDefaultFont(
      engine::text::Font::fromFile(BLOCKPAINT_ASSET_DIR "/fonts/DejaVuSans.ttf"));
  show([](Scene& s) {
    addCamera(s);
    s.createObject("events").addComponent<engine::ui::EventSystem>();
    GameObject& canvas = addCanvas(s, "canvas", 0).gameObject();
    // A black image over the whole screen hides the camera's background, whose green and blue
    // would fail the checks below.
    GameObject& label = addImage(s, canvas, "label", {0, 0}, {64, 48}, {0, 0, 0, 1}).gameObject();
    auto& text = label.addComponent<engine::ui::Text>();
    text.text = "HH";
    text.fontSize = 40;
    text.color = kRed;
  });
  int inked = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      Color32 p = pixel(x, y);
      EXPECT_EQ(p.g, 0);
      EXPECT_EQ(p.b, 0);
      // Counts fully covered pixels; those on a glyph's edge mix red with black and come out
      // darker, with green and blue still 0.
      inked += p.r == 255 ? 1 : 0;
    }
  }
  EXPECT_GT(inked, 100) << "the glyphs' full coverage shows the text's colour";
}

// The window is twice the screen's size each way.
class PresentTest : public ::testing::Test, public WindowFixture {
 protected:
  PresentTest() : WindowFixture({64, 48}, {128, 96}) {}
};

TEST_F(PresentTest, ShowsTheFrameInTheWindowScaledToItsSize) {
  show(addUiScene);
  engine::Screen window = platform.drawableSize();
  ASSERT_EQ(window.width, 128);
  renderer.present(window.width, window.height);
  std::vector<std::uint8_t> shown(128 * 96 * 4);
  // Framebuffer 0 is the window itself. It is read before the buffers are swapped, since a swap
  // leaves the contents of the back buffer undefined.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(0, 0, 128, 96, GL_RGBA, GL_UNSIGNED_BYTE, shown.data());
  auto windowPixel = [&](int x, int y) {
    // Four bytes a pixel, rows from the bottom up as in pixel(): (4, 4) starts at byte (4 × 128 +
    // 4) × 4 = 2064.
    const std::uint8_t* p = &shown[(static_cast<std::size_t>(y) * 128 + x) * 4];
    return Color32{p[0], p[1], p[2], 255};
  };
  EXPECT_EQ(windowPixel(4, 4), pixel(2, 2));
  // Window pixels are two to a screen pixel each way, so (89, 9) belongs to (44, 4), rounding
  // down.
  EXPECT_EQ(windowPixel(89, 9), pixel(44, 4));
  EXPECT_EQ(windowPixel(121, 81), pixel(60, 40));
}

// Drawn straight into a window of the screen's size.
class WindowTargetTest : public RendererTest {
 protected:
  WindowTargetTest() : RendererTest(Target::Window) {}
};

TEST_F(WindowTargetTest, TheWindowHoldsTheFrameDepthTestedAndHoldsItAgainOnceShown) {
  show([](Scene& s) {
    addUiScene(s);
    // Drawn first and nearest, above the panels: the one behind shows only where it is cut out.
    addModel(s, "front", {0, 0, 0}, 1, square(), texels(kRed, kRed, kBlue, kClear));
    addModel(s, "behind", {0, 0, -1}, 1.5f, square(), texels(kGreen, kGreen, kGreen, kGreen));
  });
  // Run twice, on the frame as first drawn and on the one put back after the window was wiped. The
  // mesh points lie in the upper half, clear of the panel, which ends at row 24.
  auto expectTheFrame = [this] {
    EXPECT_EQ(pixelAt({-0.5f, 0.5f, 0}), (Color32{0, 0, 255, 255})) << "nearest on top";
    EXPECT_EQ(pixelAt({0.5f, 0.5f, 0}), (Color32{0, 255, 0, 255})) << "behind, where cut out";
    EXPECT_EQ(pixel(2, 2), (Color32{255, 0, 0, 255})) << "the panel over the meshes";
    EXPECT_EQ(pixel(60, 40), (Color32{51, 102, 153, 255})) << "the camera's background";
  };
  expectTheFrame();

  // Once shown, the window's framebuffer may hold anything.
  renderer.present(64, 48);
  platform.swapBuffers();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Magenta is none of the colours expected, so whatever is left of the wipe shows up in the
  // checks.
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw();
  ASSERT_FALSE(renderer.stats().drawn) << "nothing changed";
  // No frame was drawn into the wiped window, so this call has to bring the last one back.
  renderer.present(64, 48);
  frame = renderer.readPixels();
  expectTheFrame();
}

}  // namespace
