/*
 * Checks the trip from the editor to the preview scene and back, then the touch control that walks
 * the character there. The first tests change the skin, item and block, switch scenes and read
 * pixels and histories to see what was carried over; SaveTextureScene holds the skin between the
 * scenes. The later tests queue touches at pixel positions: ControllerPlayer turns them into a
 * push direction and a view rotation, and MovePlayer moves the character and sets its animator.
 * After a scene load a frame must run before the new scene's state is read.
 */
#include <algorithm>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/rect_transform.h"
#include "palettes/palitra_panel.h"
#include "preview/controller_player.h"
#include "preview/move_player.h"
#include "preview/save_texture_scene.h"
#include "preview/set_texture.h"
#include "tests/behaviour/editor_fixture.h"
#include "ui/body_panel.h"

namespace {

using engine::Color32;
using engine::Vec2;
using engine::Vec3;
using Program::Render::ControllerPlayer;
using Program::Render::MovePlayer;

constexpr Color32 kPaint{200, 30, 40, 255};
// Where a stroke at (0.3, 0.3) of the head's front lands.
constexpr engine::Vec2Int kHeadTexel{10, 53};  // the inner head's front

// The editor of a fresh run: nothing in the hand-off store yet.
class PreviewTest : public EditorTest {
 protected:
  // Paints the inner head, the part whose front holds kHeadTexel. A failed ASSERT in a helper ends
  // only the helper, and the calling test goes on.
  void paintHead() {
    Program::UI::PalitraPanel::ColorList()->EditColor(engine::toColor(kPaint));
    stroke({onFace("headD", scenes::Face::Front, 0.3f, 0.3f)});
    ASSERT_EQ(pixel("skin", kHeadTexel.x, kHeadTexel.y), kPaint);
  }
  // The preview button, then a frame for the preview scene to start.
  void enterPreview() {
    click("PreviewButton");
    frames(1);
    ASSERT_EQ(runtime.scene()->buildIndex(), scenes::kPreviewScene);
  }
  // The list comes from the scene's SetTexture component, so it holds the renderers that the
  // preview dresses.
  std::vector<engine::MeshRenderer*> characterRenderers() {
    return runtime.scene()->componentsOfType<Program::SetTexture>().at(0)->renderers;
  }
  // The texel that the character's renderers show, the same for all or a failure.
  Color32 characterTexel(engine::Vec2Int at) {
    // Reads the first renderer only; the first test checks that all twelve share one texture.
    engine::TexturePtr texture = characterRenderers().at(0)->material.mainTexture;
    if (texture == nullptr) {
      // ASSERT macros need a function that returns void, so the failure is recorded by hand and a
      // default colour returned.
      ADD_FAILURE() << "the character wears no texture";
      return {};
    }
    return texture->getPixel32(at.x, at.y);
  }
};

TEST_F(PreviewTest, ThePaintedSkinIsWornInThePreviewAndComesBackWithItsHistory) {
  paintHead();
  ASSERT_FALSE(model("skin").GetHistory().stories().empty());
  enterPreview();
  std::vector<engine::MeshRenderer*> renderers = characterRenderers();
  ASSERT_EQ(renderers.size(), 12u) << "both layers of six parts";
  engine::TexturePtr worn = renderers[0]->material.mainTexture;
  ASSERT_NE(worn, nullptr);
  EXPECT_EQ(worn->width(), 64);
  EXPECT_EQ(worn->height(), 64);
  EXPECT_EQ(worn->filterMode(), engine::FilterMode::Point);
  for (engine::MeshRenderer* renderer : renderers) {
    // Pointers are compared, not pixels: the parts share one texture object, which also serves as
    // the emission map.
    EXPECT_EQ(renderer->material.mainTexture, worn) << renderer->gameObject().name();
    EXPECT_EQ(renderer->material.texture("_EmissionMap"), worn) << renderer->gameObject().name();
  }
  EXPECT_EQ(characterTexel(kHeadTexel), kPaint);

  click("Back");
  frames(1);
  ASSERT_EQ(runtime.scene()->buildIndex(), scenes::kEditorScene);
  EXPECT_EQ(pixel("skin", kHeadTexel.x, kHeadTexel.y), kPaint);
  EXPECT_EQ(model("skin").GetHistory().stories().size(), 2u);  // the picture before the stroke too
  EXPECT_EQ(logCount(model("skin").describe()), 1) << "the start-up names the skin it loads into";

  // Entered again later (from the main menu, say), the editor puts the carried skin on again,
  // and so does the preview.
  runtime.loadSceneNow(scenes::kEditorScene);
  frames(1);
  EXPECT_EQ(pixel("skin", kHeadTexel.x, kHeadTexel.y), kPaint);
  runtime.loadSceneNow(scenes::kPreviewScene);
  frames(1);
  EXPECT_EQ(characterTexel(kHeadTexel), kPaint);
}

// A record made as a stroke makes it: opened, the texel written, closed.
void paintRecord(Program::Editor::Model& model, engine::Vec2Int at, engine::Color color) {
  model.StartWriteHistory();
  model.UpdateTexture({at}, {color});
  model.StopWriteHistory();
}

TEST_F(PreviewTest, TheItemAndTheBlockComeBackFromThePreviewAsTheyWereUndoneStepsIncluded) {
  // Read before anything is recorded, so that the undo below can be compared with it.
  const Color32 freshItem = pixel("item", 5, 6);
  paintRecord(model("item"), {3, 4}, {1, 0, 0, 1});
  paintRecord(model("item"), {5, 6}, {0, 0, 1, 1});
  // The history buttons act on the current model, so the item is chosen before the undo.
  click("EditItem");
  click("BackHistory");
  ASSERT_EQ(pixel("item", 5, 6), freshItem);
  // Recorded straight on the block while the item stays current, so a model that is not on show is
  // carried as well.
  paintRecord(model("block"), {7, 8}, {0, 1, 0, 1});

  enterPreview();
  click("Back");
  frames(1);
  ASSERT_EQ(runtime.scene()->buildIndex(), scenes::kEditorScene);
  EXPECT_EQ(pixel("item", 3, 4), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel("item", 5, 6), freshItem);
  EXPECT_EQ(pixel("block", 7, 8), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(model("item").GetHistory().stories().size(), 3u);  // the fresh item first
  // Story 0 is the fresh item, 1 the red texel and 2 the blue one; the undo went from 2 back to 1,
  // and that position survives the trip.
  EXPECT_EQ(model("item").GetHistory().CurrentStory(), 1);
  click("EditItem");
  click("NextHistory");
  EXPECT_EQ(pixel("item", 5, 6), (Color32{0, 0, 255, 255})) << "the undone step can be redone";

  // The same way through the main menu.
  click("LoadMenu");
  ASSERT_EQ(runtime.scene()->buildIndex(), scenes::kMainMenuScene);
  // The menu is already loaded here; it gets a frame to start before its button is clicked.
  frames(1);
  click("EditorButton");
  frames(1);
  EXPECT_EQ(pixel("item", 5, 6), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(pixel("block", 7, 8), (Color32{0, 255, 0, 255}));
}

TEST_F(PreviewTest, WithTheItemCurrentThePreviewStillCarriesTheSkin) {
  paintHead();
  click("EditItem");
  ASSERT_EQ(Program::Editor::EditModel::Singleton()->CurrentModel(), &model("item"));
  // The first StartRender() is the static accessor that yields the panel; the second, called on
  // the panel, opens the preview.
  Program::UI::BodyPanel::StartRender()->StartRender();
  frames(2);  // loaded at the end of the first, started in the second
  ASSERT_EQ(runtime.scene()->buildIndex(), scenes::kPreviewScene);
  EXPECT_EQ(characterTexel(kHeadTexel), kPaint);
}

TEST_F(PreviewTest, WithNothingHandedOverTheEditorKeepsItsSkinAndTheCharacterWearsNone) {
  Color32 fresh = pixel("skin", kHeadTexel.x, kHeadTexel.y);
  EXPECT_EQ(Program::SaveTextureScene::GetTexture(), nullptr);
  runtime.loadSceneNow(scenes::kEditorScene);
  frames(1);
  EXPECT_EQ(pixel("skin", kHeadTexel.x, kHeadTexel.y), fresh);
  // The start-up message about loading a skin appears only when one was carried over.
  EXPECT_EQ(logCount(model("skin").describe()), 0);
  runtime.loadSceneNow(scenes::kPreviewScene);
  frames(2);
  for (engine::MeshRenderer* renderer : characterRenderers()) {
    EXPECT_EQ(renderer->material.mainTexture, nullptr);
    EXPECT_EQ(renderer->material.texture("_EmissionMap"), nullptr);
  }
}

TEST_F(PreviewTest, EachTakeFromTheStoreIsANewTextureWithTheSamePixels) {
  paintHead();
  Program::SaveTextureScene::SaveTexutre(*model("skin").GetTexture(),
                                         Program::Editor::SkinArms::Classic);
  engine::TexturePtr a = Program::SaveTextureScene::GetTexture();
  // A take does not empty the store: the second one succeeds too, and yields an object of its own.
  engine::TexturePtr b = Program::SaveTextureScene::GetTexture();
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_TRUE(std::ranges::equal(a->pixels(), b->pixels()));
  EXPECT_TRUE(std::ranges::equal(a->pixels(), model("skin").GetTexture()->pixels()));
}

// The preview scene on a screen whose canvas units are pixels, so that joystick positions are
// exact.
class WalkControlTest : public PreviewTest {
 protected:
  WalkControlTest() {
    // The size is set before the load, so the preview scene starts with it.
    runtime.screen() = {960, 480};
    runtime.loadSceneNow(scenes::kPreviewScene);
    frames(1);
  }
  // Found anew on each call, because the walking test loads the scene again for each case.
  ControllerPlayer& control() {
    return *runtime.scene()->componentsOfType<ControllerPlayer>().at(0);
  }
  MovePlayer& mover() { return *runtime.scene()->componentsOfType<MovePlayer>().at(0); }
  engine::Animator& animator() { return *mover().animator; }
  Vec3 player() { return app::findObject(runtime, "Player").transform().position(); }
  // The way the character faces.
  Vec3 facing() { return animator().transform().forward(); }
  // A screen point at an offset (pixels) from the joystick's centre.
  Vec2 stick(float dx, float dy) {
    Vec3 centre = control().panel->position();
    return {centre.x + dx, centre.y + dy};
  }
  Vec3 knob() { return control().joistic->localPosition(); }
  // Degrees of view turn for each pixel dragged; a drag of 50 pixels turns the view by 50 *
  // gain().
  float gain() { return control().speedRotate * runtime.time().fixedDeltaTime; }
};

TEST_F(WalkControlTest, WithoutTouchesTheJoystickRestsAndTheCharacterStands) {
  Vec3 start = player();
  frames(10);
  EXPECT_EQ(control().Direct(), Vec3{});
  EXPECT_EQ(knob(), Vec3{});
  EXPECT_FALSE(animator().getBool("Move"));
  EXPECT_EQ(animator().getFloat("Speed"), 0);
  EXPECT_EQ(player(), start);
}

TEST_F(WalkControlTest, OnlyATouchInsideTheRadiusTakesTheJoystickAndTheKnobSitsUnderIt) {
  float r = control().radius;
  // The bound is strict: a touch at exactly the radius is outside, and one half a pixel nearer
  // takes the joystick.
  input().queueTouchDown(1, stick(r, 0));
  frames(1);
  EXPECT_FALSE(control().IsMove()) << "exactly on the rim";
  input().queueTouchUp(1);
  frames(2);
  input().queueTouchDown(1, stick(r - 0.5f, 0));
  frames(1);
  EXPECT_TRUE(control().IsMove());
  // The direction is the offset from the centre in pixels, not a unit vector.
  EXPECT_EQ(control().Direct(), (Vec3{r - 0.5f, 0, 0}));
  EXPECT_EQ(knob(), (Vec3{r - 0.5f, 0, 0}));
}

TEST_F(WalkControlTest, TheSteeringFingerKeepsSteeringBeyondTheRimWithoutTurningTheView) {
  float r = control().radius;
  Vec3 rotate = control().rotate;
  input().queueTouchDown(1, stick(0, 10));
  frames(1);
  // The offset (3r, 4r) is 5r long, so cutting it to the radius gives (0.6r, 0.8r), with the
  // direction kept.
  input().queueTouchMove(1, stick(3 * r, 4 * r));
  frames(1);
  EXPECT_TRUE(control().IsMove());
  Vec3 rim{0.6f * r, 0.8f * r, 0};
  EXPECT_NEAR((knob() - rim).magnitude(), 0, 1e-3f) << knob();
  EXPECT_NEAR((control().Direct() - rim).magnitude(), 0, 1e-3f);
  EXPECT_EQ(control().rotate, rotate);
  input().queueTouchUp(1);
  frames(2);
  EXPECT_FALSE(control().IsMove()) << "released when no finger is down";
  EXPECT_EQ(knob(), Vec3{});
}

TEST_F(WalkControlTest, DragsElsewhereTurnTheViewAndThePitchStopsAtTheVertical) {
  Vec3 start = control().rotate;
  input().queueTouchDown(1, {600, 300});
  frames(1);
  input().queueTouchMove(1, {650, 330});  // right and up
  frames(1);
  EXPECT_FALSE(control().IsMove());
  // A drag to the right adds to the yaw, and a drag upwards takes away from the pitch.
  EXPECT_FLOAT_EQ(control().rotate.y, start.y + 50 * gain());
  EXPECT_FLOAT_EQ(control().rotate.x, start.x - 30 * gain());
  EXPECT_EQ(control().rotate.z, start.z);

  // From 330 down to -5000 is 5330 pixels, enough to run the pitch into its bound at 90; the next
  // move runs it into the other at -90.
  input().queueTouchMove(1, {650, -5000});  // far down
  frames(1);
  EXPECT_EQ(control().rotate.x, 90);
  input().queueTouchMove(1, {650, 20000});
  frames(1);
  EXPECT_EQ(control().rotate.x, -90);
  // Four drags of 2000 pixels to the right, from x = 650 to 8650, carry the yaw past a full turn.
  for (int i = 0; i < 4; ++i) {
    input().queueTouchMove(1, {650.0f + 2000 * static_cast<float>(i + 1), 20000});
    frames(1);
  }
  EXPECT_GT(control().rotate.y, 360) << "the yaw has no bound";
}

TEST_F(WalkControlTest, TwoFingersOneSteersTheOtherTurnsUntilTheSteeringOneLeavesTheRim) {
  float r = control().radius;
  input().queueTouchDown(1, stick(0, 10));
  input().queueTouchDown(2, {600, 300});
  frames(1);
  input().queueTouchMove(2, {640, 300});
  frames(1);
  Vec3 afterOne = control().rotate;
  // No starting yaw is added, because the scene starts with a yaw of zero.
  EXPECT_FLOAT_EQ(afterOne.y, 40 * gain());
  EXPECT_EQ(control().Direct(), (Vec3{0, 10, 0}));

  // Touch 0 leaves the rim with touch 1 still down: both turn, and the knob follows touch 0.
  input().queueTouchMove(1, stick(0, 2 * r));
  input().queueTouchMove(2, {660, 300});
  frames(1);
  EXPECT_FLOAT_EQ(control().rotate.y, afterOne.y + 20 * gain());
  EXPECT_FLOAT_EQ(control().rotate.x, afterOne.x - 2 * r * gain() + 10 * gain());
  EXPECT_NEAR((knob() - Vec3{0, r, 0}).magnitude(), 0, 1e-3f);
  EXPECT_TRUE(control().IsMove());
}

TEST_F(WalkControlTest, ThreeFingersNeitherTurnNorTakeButAHeldJoystickFollowsTouchZero) {
  input().queueTouchDown(1, stick(0, 10));
  frames(1);
  Vec3 rotate = control().rotate;
  input().queueTouchDown(2, {600, 300});
  input().queueTouchDown(3, {700, 300});
  frames(1);
  // Finger 1 is touch 0 as the first one down, so the held knob follows it while the drags of all
  // three leave the view alone.
  input().queueTouchMove(1, stick(-20, 0));
  input().queueTouchMove(2, {650, 350});
  input().queueTouchMove(3, {750, 250});
  frames(1);
  EXPECT_EQ(control().rotate, rotate);
  EXPECT_EQ(knob(), (Vec3{-20, 0, 0}));

  // The steering finger lifts, two others stay: the knob follows the new touch 0 to the rim.
  input().queueTouchUp(1);
  frames(2);
  ASSERT_EQ(input().touchCount(), 2);
  EXPECT_TRUE(control().IsMove()) << "nothing but lifting every finger lets go";
  // With finger 1 gone, finger 2 at (650, 350) is touch 0. It lies outside the rim, so the knob
  // sits at the radius in its direction, measured in the panel's own space.
  Vec3 towardTouch0 = control().panel->inverseTransformPoint({650, 350, 0}).normalized();
  EXPECT_NEAR((knob() - towardTouch0 * control().radius).magnitude(), 0, 1e-3f);
}

TEST_F(WalkControlTest, AWidgetHeldUnderTheFingerStopsTheControl) {
  Vec3 rotate = control().rotate;
  engine::GameObject& back = app::findObject(runtime, "Back");
  // The centre of the button's rectangle on screen, so the touch surely lands on the widget.
  Vec2 onBack = back.getComponent<engine::ui::RectTransform>()->screenRect().center();
  input().queueTouchDown(1, onBack);
  frames(1);
  input().queueTouchMove(1, stick(0, 10));  // slides onto the joystick, still selecting the button
  frames(1);
  EXPECT_FALSE(control().IsMove());
  EXPECT_EQ(control().rotate, rotate);
  input().queueTouchUp(1);
  frames(2);
  EXPECT_EQ(runtime.scene()->buildIndex(), scenes::kPreviewScene)
      << "lifted off the button: no click";
}

TEST_F(WalkControlTest, TheCharacterWalksAtFullSpeedWhereTheViewLooksAndFacesThatWay) {
  struct Case {
    const char* what;
    float yaw;
    Vec2 push;
    Vec3 way;
  };
  // The view starts looking along -z with +x on the screen's right.
  for (const Case& c : {Case{"up", 0, {0, 5}, {0, 0, -1}}, Case{"right", 0, {30, 0}, {1, 0, 0}},
                        Case{"down-left", 0, {-10, -10}, Vec3{-1, 0, 1}.normalized()},
                        Case{"up, the view turned right", 90, {0, 40}, {1, 0, 0}}}) {
    // A fresh scene for each case puts the character back at its start, with the view unturned.
    runtime.loadSceneNow(scenes::kPreviewScene);
    frames(1);
    // The yaw is set directly instead of by a drag, and a frame lets the view take it up before
    // the push.
    control().rotate.y = c.yaw;
    frames(1);
    Vec3 start = player();
    input().queueTouchDown(1, stick(c.push.x, c.push.y));
    frames(30);
    Vec3 walked = player() - start;
    // Thirty frames at 60 a second make half a second, so the distance is half of maxSpeed. The
    // pushes are 5 to 40 pixels long and still give the same speed: only their direction counts.
    float seconds = 30.0f / 60;  // the walk answers the joystick in the frame it is taken
    EXPECT_NEAR(walked.magnitude(), mover().maxSpeed * seconds, 1e-3f) << c.what << ": full speed";
    // The view looks along -z, so a push down and to the left walks towards +z and -x in equal
    // parts.
    EXPECT_NEAR((walked.normalized() - c.way).magnitude(), 0, 1e-3f) << c.what << ": " << walked;
    EXPECT_NEAR((facing() - c.way).magnitude(), 0, 1e-3f) << c.what << ": faces " << facing();
    EXPECT_TRUE(animator().getBool("Move"));
    EXPECT_FLOAT_EQ(animator().getFloat("Speed"), 1);
    input().queueTouchUp(1);
    frames(2);
    EXPECT_FALSE(animator().getBool("Move"));
    EXPECT_EQ(animator().getFloat("Speed"), 0);
    EXPECT_NEAR((facing() - c.way).magnitude(), 0, 1e-3f)
        << c.what << ": keeps facing when it stops";
  }
}

TEST_F(WalkControlTest, TheCharacterStopsAtAnObstacleAndTheRigFollowsIt) {
  engine::GameObject& crate = app::findObject(runtime, "Crate");
  // The character comes from the +z side, so the face it meets lies half the crate's depth in
  // front of the centre.
  float crateFront =
      crate.transform().position().z + 0.5f * crate.getComponent<engine::BoxCollider>()->size.z;
  input().queueTouchDown(1, stick(0, 20));
  // Four seconds of walking, long enough to reach the crate and keep pushing against it.
  frames(240);
  // The character's centre stays one controller radius away from the face.
  EXPECT_NEAR(player().z, crateFront + mover().characterController->radius, 1e-3f);
  EXPECT_NEAR(player().x, 0, 1e-4f);
  EXPECT_EQ(player().y, 0) << "no gravity, no climbing";
  Vec3 rig = control().DirectCamera()->position();
  EXPECT_NEAR((rig - (player() + control().pivotOffset)).magnitude(), 0, 1e-4f);
}

TEST_F(WalkControlTest, LimbsSwingWhileWalkingAndRestWhenStanding) {
  engine::Transform& arm = app::findObject(runtime, "rhandJoint").transform();
  engine::Transform& leg = app::findObject(runtime, "lfutJoint").transform();
  input().queueTouchDown(1, stick(10, 0));
  frames(20);
  // The w of a rotation is the cosine of half its angle: 1 means no turn, and below 0.999 means a
  // turn of more than about 5 degrees.
  EXPECT_LT(arm.localRotation().w, 0.999f) << "the arm swings";
  EXPECT_LT(leg.localRotation().w, 0.999f) << "the leg swings";
  input().queueTouchUp(1);
  // Half a second is given for the limbs to swing back to rest.
  frames(30);
  EXPECT_FLOAT_EQ(arm.localRotation().w, 1);
  EXPECT_FLOAT_EQ(leg.localRotation().w, 1);
}

TEST_F(WalkControlTest, LookingStraightDownOnlySidewaysPushesWalk) {
  // At a pitch of 90 the view's forward is vertical and has no horizontal part, so a push upwards
  // leaves nothing to walk along. The view's right stays horizontal, so the push sideways below
  // still moves the character.
  control().rotate.x = 90;
  frames(1);
  Vec3 start = player();
  input().queueTouchDown(1, stick(0, 30));
  frames(10);
  EXPECT_EQ(player(), start);
  EXPECT_FALSE(animator().getBool("Move"));
  // The same finger slides across without lifting, so the joystick stays held and only the
  // direction changes.
  input().queueTouchMove(1, stick(30, 0));
  frames(10);
  EXPECT_GT(player().x, start.x);
}

}  // namespace
