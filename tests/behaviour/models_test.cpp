/*
 * Checks how a model owns its picture: pixel writes, loading, renewal from the default texture,
 * and the history that goes with them. Loading changes the existing texture object in place, while
 * CreateNewTexture replaces it and has to hand the new one to the renderers; both leave the
 * history empty. The last test switches models through the menu and shows that picture and history
 * stay with each model.
 */
#include "editor/block.h"
#include "engine/graphics/mesh_renderer.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color;
using engine::Color32;
using Program::Editor::Model;
using Program::UI::PalitraPanel;

// Makes one history record on a model: a pixel write inside an open record.
void strokeOn(Model& m, engine::Vec2Int at, Color color) {
  // The write has to fall between start and stop to become a record. On a fresh history the first
  // record also stores the picture before it, so one call leaves two stories.
  m.StartWriteHistory();
  m.UpdateTexture({at}, {color});
  m.StopWriteHistory();
}

TEST_F(EditorTest, UpdateTextureIgnoresEmptyAndMismatchedListsWithoutAnUpload) {
  Model& skin = model("skin");
  // The version serves as an upload counter: unchanged after the two rejected calls, and up by
  // exactly one after a list with two entries.
  std::uint64_t version = skin.GetTexture()->version();
  skin.UpdateTexture({}, {});
  skin.UpdateTexture({{1, 1}, {2, 2}, {3, 3}}, {Color{1, 0, 0, 1}, Color{1, 0, 0, 1}});
  EXPECT_EQ(skin.GetTexture()->version(), version);
  // A point listed twice ends with the later colour; one upload for the whole list.
  skin.UpdateTexture({{1, 1}, {1, 1}}, {Color{1, 0, 0, 1}, Color{0, 0, 1, 1}});
  EXPECT_EQ(skin.GetTexture()->getPixel32(1, 1), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(skin.GetTexture()->version(), version + 1);
}

TEST_F(EditorTest, LoadTextureTakesOnlyAPictureOfTheModelsSize) {
  Model& skin = model("skin");
  strokeOn(skin, {0, 0}, {1, 0, 0, 1});
  engine::TexturePtr shown = skin.GetTexture();

  // A picture of the wrong size is refused as a whole: the red pixel stays and so does the
  // history.
  engine::Texture small(16, 16);
  skin.LoadTexture(small);
  EXPECT_EQ(skin.GetTexture()->getPixel32(0, 0), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(skin.GetHistory().stories().size(), 2u);  // the picture before the stroke, and it

  engine::Texture picture(64, 64);
  picture.setPixel(5, 6, {0, 1, 0, 1});
  skin.LoadTexture(picture);
  EXPECT_EQ(skin.GetTexture(), shown);  // the same texture object, changed in place
  EXPECT_EQ(skin.GetTexture()->getPixel32(5, 6), (Color32{0, 255, 0, 255}));
  // The loaded picture never set this pixel, so transparent black here shows that the red stroke
  // was replaced and not merged.
  EXPECT_EQ(skin.GetTexture()->getPixel32(0, 0), (Color32{0, 0, 0, 0}));
  EXPECT_TRUE(skin.GetHistory().stories().empty());
}

TEST_F(EditorTest, ANewTextureIsShownByEveryRendererAsMainAndEmissionAndHasNoHistory) {
  Model& block = model("block");
  strokeOn(block, {3, 3}, {1, 0, 0, 1});
  // Keeping the old pointer lets the next check tell a new texture object from the old one
  // repainted.
  engine::TexturePtr old = block.GetTexture();
  block.CreateNewTexture();
  ASSERT_NE(block.GetTexture(), old);
  EXPECT_EQ(block.GetTexture()->filterMode(), engine::FilterMode::Point);
  // The default picture again, not the painted one.
  EXPECT_EQ(block.GetTexture()->getPixel32(3, 3), block.defaultTexture->getPixel32(3, 3));
  for (engine::MeshRenderer* renderer : block.meshRenderers) {
    EXPECT_EQ(renderer->material.mainTexture, block.GetTexture());
    EXPECT_EQ(renderer->material.texture("_EmissionMap"), block.GetTexture());
  }
  EXPECT_TRUE(block.GetHistory().stories().empty());
}

TEST_F(EditorTest, ADefaultTextureOfAnotherSizeIsIgnored) {
  engine::GameObject& object = runtime.scene()->createObject("another block");
  // The object is switched off before the component is added, so the block does not start up
  // without its renderers.
  object.setActive(false);  // an unwired model, only its texture asked for
  auto& block = object.addComponent<Program::Editor::Block>();
  block.defaultTexture = std::make_shared<engine::Texture>(64, 64);
  block.defaultTexture->setPixel(0, 0, {1, 1, 1, 1});
  block.CreateNewTexture();
  // The block keeps its own 16 by 16 size and starts blank; the white pixel of the 64 by 64
  // default is neither copied nor scaled in.
  EXPECT_EQ(block.GetTexture()->width(), 16);
  EXPECT_EQ(block.GetTexture()->getPixel32(0, 0), (Color32{0, 0, 0, 0}));
}

TEST_F(EditorTest, ModelsAnswerTheCameraAsTheyMay) {
  EXPECT_TRUE(model("skin").IsRotateCamera());
  EXPECT_TRUE(model("block").IsRotateCamera());
  EXPECT_FALSE(model("item").IsRotateCamera());
  EXPECT_EQ(model("item").GetDefaultRotate(), (engine::Vec3{-90, 0, 0}));
  EXPECT_EQ(model("skin").GetDefaultRotate(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(model("skin").GetSizeTexture(), (engine::Vec2Int{64, 64}));
  EXPECT_EQ(model("item").GetSizeTexture(), (engine::Vec2Int{16, 16}));
}

TEST_F(EditorTest, TheMenuSwitchesModelsAndEachKeepsItsPictureAndHistory) {
  auto* edit = Program::Editor::EditModel::Singleton();
  EXPECT_EQ(edit->CurrentModel(), &model("skin"));
  strokeOn(model("skin"), {1, 1}, {1, 0, 0, 1});
  strokeOn(model("skin"), {2, 1}, {1, 0, 0, 1});

  click("EditItem");
  EXPECT_EQ(edit->CurrentModel(), &model("item"));
  EXPECT_TRUE(app::findObject(runtime, "ItemModel").activeSelf());
  EXPECT_FALSE(app::findObject(runtime, "SkinModel").activeSelf());
  EXPECT_FALSE(app::findObject(runtime, "BlockModel").activeSelf());
  PalitraPanel::ColorList()->EditColor({0, 0, 1, 1});
  // On a 16 pixel picture 0.4 falls in column 6 and file row 6, since 0.4 * 16 = 6.4. Texture rows
  // count upwards, so that is texel (6, 15 - 6) = (6, 9).
  input().queueTouchDown(0, onFace("item", scenes::Face::Top, 0.4f, 0.4f));
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(pixel("item", 6, 9), (Color32{0, 0, 255, 255}));

  // Going by way of the block means the skin has been away for two switches before its picture is
  // checked.
  click("EditBlock");
  click("EditPlayer");
  EXPECT_EQ(edit->CurrentModel(), &model("skin"));
  EXPECT_TRUE(app::findObject(runtime, "SkinModel").activeSelf());
  EXPECT_EQ(pixel("skin", 2, 1), (Color32{255, 0, 0, 255}));
  // Each history also holds the picture its first stroke started from.
  EXPECT_EQ(model("skin").GetHistory().stories().size(), 3u);
  // Two strokes plus the starting picture make three on the skin, one touch plus its starting
  // picture two on the item; a shared history would mix these counts.
  EXPECT_EQ(model("item").GetHistory().stories().size(), 2u);
}

}  // namespace
