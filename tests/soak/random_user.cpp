/*
 * Plays a user at random, one action for each call of act. A weighted roll picks the action, which
 * queues touch, mouse, key or text events on the runtime's input, calls runFrame so that the
 * program takes them in, and returns a phrase saying what was done. The random choices all draw
 * from one seeded generator, so adding, dropping or reordering a draw changes everything a given
 * seed does afterwards. The tap counts last as long as the user does, across scenes, and steer
 * half of the taps towards what was tapped least.
 */
#include "tests/soak/random_user.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace soak {

namespace {

using engine::Vec2;

std::string at(Vec2 p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " +
         std::to_string(static_cast<int>(p.y)) + ")";
}

// The widgets a tap could reach now: live, interactable, and at least partly on the screen.
struct Target {
  engine::ui::Selectable* widget;
  engine::ui::Rect onScreen;
  std::string key;
};

// Collects the widgets afresh for each tap, with their rectangles cut to the screen as it is at
// that moment.
std::vector<Target> targets(engine::Runtime& runtime) {
  std::vector<Target> found;
  const engine::Screen& screen = runtime.screen();
  for (auto* widget : runtime.scene()->componentsOfType<engine::ui::Selectable>()) {
    if (!widget->isActiveAndEnabled() || !widget->interactable) continue;
    auto* rect = widget->gameObject().getComponent<engine::ui::RectTransform>();
    if (rect == nullptr) continue;
    engine::ui::Rect r = rect->screenRect();
    Vec2 low{std::max(r.min.x, 0.0f), std::max(r.min.y, 0.0f)};
    Vec2 high{std::min(r.max().x, static_cast<float>(screen.width)),
              std::min(r.max().y, static_cast<float>(screen.height))};
    // Drops slivers under a pixel, and with them widgets wholly off the screen, whose cut size
    // turns negative: on a screen 1280 wide, one from x = 1300 to 1400 gives 1280 - 1300 = -20.
    if (high.x - low.x < 1 || high.y - low.y < 1) continue;
    // The key is text, not a pointer, so a count carries over when the scene is loaded again.
    // Widgets of the same name in one scene share a count.
    found.push_back(
        {widget,
         {low, high - low},
         std::to_string(runtime.scene()->buildIndex()) + "/" + widget->gameObject().name()});
  }
  return found;
}

// Names as people type them, and as they should not: separators, dots, other scripts, spaces.
constexpr std::array kNames{
    "castle", "Замок",      "a/b",     "..",          "",
    "x",      "  spaced  ", "emoji 🎨", "back\\slash", "forty characters long, more or less....."};

constexpr std::array kKeys{engine::Key::Z,     engine::Key::Y,      engine::Key::B,
                           engine::Key::E,     engine::Key::I,      engine::Key::F,
                           engine::Key::Enter, engine::Key::Escape, engine::Key::Backspace,
                           engine::Key::Left,  engine::Key::Delete, engine::Key::Tab};

struct ScreenShape {
  const char* name;
  engine::Screen screen;
};
constexpr std::array kScreens{
    ScreenShape{"desktop", {1280, 720, 1}}, ScreenShape{"phone upright", {1080, 2340, 3}},
    ScreenShape{"phone on its side", {2340, 1080, 3}}, ScreenShape{"small window", {640, 480, 1}}};

}  // namespace

// Braces evaluate from left to right, so x is drawn before y and a seed gives the same point with
// any compiler's argument order.
Vec2 RandomUser::anywhere(engine::Runtime& runtime) {
  const engine::Screen& screen = runtime.screen();
  return {between(0, static_cast<float>(screen.width)),
          between(0, static_cast<float>(screen.height))};
}

std::string RandomUser::act(engine::Runtime& runtime, const std::function<void()>& runFrame) {
  // Someone who has just tapped a text field mostly types into it.
  for (const auto* field : runtime.scene()->componentsOfType<engine::ui::InputField>()) {
    // Two times in three; otherwise the ordinary roll below decides, so an open field can also be
    // left or interrupted. The draw is made only while a field is being edited.
    if (field->isEditing() && below(3) != 0) return type(runtime, runFrame);
  }
  // The limits add up, so the chance of an action is the gap from the limit before it: 40 in 100
  // for a tap, 62 - 40 = 22 for a stroke, 3 for two fingers, and the last 5 for waiting.
  int roll = below(100);
  if (roll < 40) return tapWidget(runtime, runFrame);
  if (roll < 62) return stroke(runtime, runFrame);
  if (roll < 65) return twoFingers(runtime, runFrame);
  if (roll < 67) return holdAndTap(runtime, runFrame);
  if (roll < 73) return mouse(runtime, runFrame);
  if (roll < 83) return key(runtime, runFrame);
  if (roll < 93) return type(runtime, runFrame);
  if (roll < 95) return turnScreen(runtime);
  int frames = 1 + below(5);
  for (int i = 0; i < frames; ++i) runFrame();
  return "waits " + std::to_string(frames) + " frames";
}

std::string RandomUser::tapWidget(engine::Runtime& runtime, const std::function<void()>& runFrame) {
  std::vector<Target> found = targets(runtime);
  // With no widget to tap the action becomes a stroke. This also keeps below from being called
  // with 0, which would give it an empty range.
  if (found.empty()) return stroke(runtime, runFrame);
  const Target* chosen = &found[below(static_cast<int>(found.size()))];
  // The other half of the time the first, even choice stands, so widgets tapped often still get
  // taps.
  if (below(2) == 0) {
    // Among the widgets tapped least so far, so that nothing reachable stays untried for long.
    int fewest = taps_[chosen->key];
    std::vector<const Target*> least;
    // One pass finds the lowest count and its holders. With counts 3, 1, 1 and the first one
    // chosen, fewest starts at 3, the second widget clears the list and sets it to 1, and the
    // third joins it. The list cannot end empty, since the chosen widget is itself among those
    // found.
    for (const Target& t : found) {
      // A widget not met before is entered here with a count of 0, so new ones come first.
      int n = taps_[t.key];
      if (n < fewest) least.clear(), fewest = n;
      if (n == fewest) least.push_back(&t);
    }
    chosen = least[below(static_cast<int>(least.size()))];
  }
  ++taps_[chosen->key];
  const engine::ui::Rect& r = chosen->onScreen;
  // Keeps a tenth of the visible part clear on each side: from x = 100 to 300 the tap falls
  // between 120 and 280.
  Vec2 p{r.min.x + between(0.1f, 0.9f) * r.size.x, r.min.y + between(0.1f, 0.9f) * r.size.y};
  engine::Input& input = runtime.input();
  // Touch 5 is apart from touch 0, which holdAndTap keeps down meanwhile, so the tap there comes
  // from a second finger.
  input.queueTouchDown(5, p);
  runFrame();
  std::string what = "taps " + chosen->key + " at " + at(p);
  if (chosen->widget->takesDrags()) {
    Vec2 to{r.min.x + between(0, 1) * r.size.x, r.min.y + between(0, 1) * r.size.y};
    input.queueTouchMove(5, to);
    runFrame();
    what += " and drags to " + at(to);
  }
  input.queueTouchUp(5);
  runFrame();
  return what;
}

std::string RandomUser::stroke(engine::Runtime& runtime, const std::function<void()>& runFrame) {
  engine::Input& input = runtime.input();
  // Mostly where the model stands, in the middle, so that strokes paint as often as they turn it.
  Vec2 p = anywhere(runtime);
  // Two times in three the start is drawn in to 0.3 of its distance from the middle: on a screen
  // 1280 wide, x = 1240 becomes 640 + 600 * 0.3 = 820.
  if (below(3) != 0)
    p = Vec2{runtime.screen().width * 0.5f, runtime.screen().height * 0.5f} +
        (p - Vec2{runtime.screen().width * 0.5f, runtime.screen().height * 0.5f}) * 0.3f;
  std::string what = "strokes from " + at(p);
  input.queueTouchDown(0, p);
  runFrame();
  // From 0 to 9 moves; with none the stroke is a plain tap.
  int moves = below(10);
  for (int i = 0; i < moves; ++i) {
    // The point is not held to the screen, so a stroke may run off its edge.
    p = p + Vec2{between(-60, 60), between(-60, 60)};
    input.queueTouchMove(0, p);
    runFrame();
  }
  input.queueTouchUp(0);
  runFrame();
  return what + " to " + at(p) + " in " + std::to_string(moves) + " moves";
}

std::string RandomUser::twoFingers(engine::Runtime& runtime,
                                   const std::function<void()>& runFrame) {
  engine::Input& input = runtime.input();
  Vec2 a = anywhere(runtime), b = anywhere(runtime);
  input.queueTouchDown(0, a);
  input.queueTouchDown(1, b);
  runFrame();
  int moves = 1 + below(6);
  for (int i = 0; i < moves; ++i) {
    a = a + Vec2{between(-40, 40), between(-40, 40)};
    b = b + Vec2{between(-40, 40), between(-40, 40)};
    input.queueTouchMove(0, a);
    input.queueTouchMove(1, b);
    runFrame();
  }
  // Not always together: one finger may lift a frame before the other.
  input.queueTouchUp(below(2));
  runFrame();
  // Lifts both without asking which went first, so one of them gets a second touch up.
  input.queueTouchUp(0);
  input.queueTouchUp(1);
  runFrame();
  return "pinches and turns with two fingers, " + std::to_string(moves) + " moves";
}

// A finger stays down, painting or turning, while another taps a widget: panels open, models
// change and scenes end under a touch that has not lifted.
std::string RandomUser::holdAndTap(engine::Runtime& runtime,
                                   const std::function<void()>& runFrame) {
  engine::Input& input = runtime.input();
  Vec2 held = anywhere(runtime);
  input.queueTouchDown(0, held);
  runFrame();
  std::string tapped = tapWidget(runtime, runFrame);
  // Moves only after the tap, so the held touch also acts on whatever the tap has brought up.
  input.queueTouchMove(0, held + Vec2{between(-30, 30), between(-30, 30)});
  runFrame();
  input.queueTouchUp(0);
  runFrame();
  return "holds a finger at " + at(held) + " and " + tapped;
}

std::string RandomUser::mouse(engine::Runtime& runtime, const std::function<void()>& runFrame) {
  engine::Input& input = runtime.input();
  // One time in three the wheel; otherwise a drag with the right or middle button.
  if (below(3) == 0) {
    float steps = between(-3, 3);
    // Places the pointer before the wheel turns, both within the same frame.
    input.queueMouseMove(anywhere(runtime));
    input.queueWheel(steps);
    runFrame();
    return "scrolls the wheel " + std::to_string(steps);
  }
  auto button = below(2) == 0 ? engine::MouseButton::Right : engine::MouseButton::Middle;
  Vec2 p = anywhere(runtime);
  input.queueMouseDown(button, p);
  runFrame();
  int moves = 1 + below(6);
  for (int i = 0; i < moves; ++i) {
    p = p + Vec2{between(-50, 50), between(-50, 50)};
    input.queueMouseMove(p);
    runFrame();
  }
  input.queueMouseUp(button);
  runFrame();
  return std::string("drags the ") + (button == engine::MouseButton::Right ? "right" : "middle") +
         " mouse button";
}

std::string RandomUser::key(engine::Runtime& runtime, const std::function<void()>& runFrame) {
  engine::KeyPress press;
  press.key = kKeys[below(static_cast<int>(kKeys.size()))];
  // The three modifiers are drawn separately, so they also combine: ctrl with shift comes up once
  // in 2 * 4 = 8 presses.
  press.ctrl = below(2) == 0;
  press.shift = below(4) == 0;
  press.alt = below(10) == 0;
  runtime.input().queueKeyDown(press);
  runFrame();
  return std::string("presses ") + (press.ctrl ? "ctrl+" : "") + (press.shift ? "shift+" : "") +
         (press.alt ? "alt+" : "") + "key " + std::to_string(static_cast<int>(press.key));
}

std::string RandomUser::type(engine::Runtime& runtime, const std::function<void()>& runFrame) {
  std::string name = kNames[below(static_cast<int>(kNames.size()))];
  // Sent whether or not a field is being edited, since act also comes here by its plain roll. The
  // empty name queues an empty text.
  runtime.input().queueText(name);
  runFrame();
  return "types \"" + name + "\"";
}

std::string RandomUser::turnScreen(engine::Runtime& runtime) {
  const ScreenShape& shape = kScreens[below(static_cast<int>(kScreens.size()))];
  // No frame runs here, so the program first meets the new size in the next frame somebody runs.
  // The draw may pick the shape already in use.
  runtime.screen() = shape.screen;
  return std::string("turns the screen: ") + shape.name;
}

}  // namespace soak
