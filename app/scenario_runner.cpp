/*
 * Plays a scenario script against a running program and reports the first thing that goes wrong.
 * runScenarioFile reads and parses the whole file, then ScenarioRunner takes the commands in order
 * and finds each one's handler by name in a single table. Handlers queue input, set state directly
 * or compare what the program did with what the script expects. Time passes only through the step
 * function the caller supplies, and the screen is read only through the caller's reader, so the
 * same code serves runs with and without a window. A failed check travels as a ScenarioFailure,
 * which gains its script line in run() and becomes a message and an exit status at the end.
 */
#include "app/scenario_runner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "app/scene_probe.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "options/button_tip.h"
#include "palettes/palitra_panel.h"

namespace app {

namespace {

// Taps of `click` use a finger of their own, so they never disturb a scripted touch.
constexpr int kClickFinger = 9999;

// These two throw standard exceptions for text that is no number or is out of range; run() turns
// those into a failure with the command's name and line.
float toFloat(const std::string& s) { return std::stof(s); }
int toInt(const std::string& s) { return std::stoi(s); }

engine::Scene& sceneOf(engine::Runtime& runtime) {
  if (runtime.scene() == nullptr) throw ScenarioFailure("no scene is loaded");
  return *runtime.scene();
}

// The screen point of the face point that OBJECT FACE S T name in the first four arguments.
engine::Vec2 screenPointOnFace(engine::Runtime& runtime, const std::vector<std::string>& a) {
  // The face name is dereferenced unchecked, so it must be one that faceFromName knows by the time
  // a command runs.
  return app::screenPointOnFace(runtime, a[0], *scenes::faceFromName(a[1]), toFloat(a[2]),
                                toFloat(a[3]));
}

engine::Color32 color32(const std::string& r, const std::string& g, const std::string& b,
                        const std::string& a) {
  // The cast keeps only the low eight bits, so channels have to be given as 0 to 255: 256 would
  // become 0.
  auto byte = [](const std::string& s) { return static_cast<std::uint8_t>(toInt(s)); };
  return {byte(r), byte(g), byte(b), byte(a)};
}

Program::Editor::Instruments& toolSelection() {
  auto* instruments = Program::UI::PalitraPanel::Instrument();
  if (instruments == nullptr)
    throw ScenarioFailure("this scene has no tool selection (run a frame first)");
  return *instruments;
}

// Brings the widgets' rectangles in line with the current screen without running a frame. Commands
// that read rectangles between frames need it, since a `size` or `scene` command may have come
// after the last layout.
void layoutCanvases(engine::Runtime& runtime) {
  for (auto* canvas : sceneOf(runtime).componentsOfType<engine::ui::Canvas>()) {
    canvas->layout(runtime.screen());
  }
}

std::string describeColor(engine::Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

// Any name other than "right" and "middle" counts as the left button.
engine::MouseButton mouseButton(const std::string& name) {
  if (name == "right") return engine::MouseButton::Right;
  if (name == "middle") return engine::MouseButton::Middle;
  return engine::MouseButton::Left;
}

// A number to two decimals, without the zeros a whole or half number leaves: 44.25, 6, 539.5.
std::string shortNumber(float value) {
  // Room for the longest float: a sign, 39 digits, the point, two decimals and the closing zero
  // make 44.
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  // The format always leaves a point in a finite number, and the loop below stops there, so the
  // zeros of a whole number survive: "100.00" becomes "100." and then "100".
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  if (out.back() == '.') out.pop_back();
  // A tiny negative number rounds to "-0.00", which is cut to "-0"; it is shown as a plain 0.
  return out == "-0" ? "0" : out;
}

// One line an object: its path, whether it is switched off, its components, a widget's rectangle
// on the screen (x, y of its lower-left corner, width, height, in pixels) and a label's text.
void printTree(const engine::Scene& scene) {
  // A named std::function, because the lambda has to call itself for the children. It walks depth
  // first, so each object is printed before what hangs below it, with its parent's path in front
  // of its name.
  std::function<void(const engine::Transform&, const std::string&)> print =
      [&print](const engine::Transform& t, const std::string& parentPath) {
        const engine::GameObject& object = t.gameObject();
        std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
        std::string line = path + (object.activeSelf() ? "" : "  [off]");
        std::string components;
        for (const auto& c : object.components()) {
          components += (components.empty() ? "" : ", ") + c->typeName();
        }
        if (!components.empty()) line += "  {" + components + "}";
        if (const auto* rect = object.getComponent<engine::ui::RectTransform>()) {
          engine::ui::Rect r = rect->screenRect();
          line += "  rect " + shortNumber(r.min.x) + " " + shortNumber(r.min.y) + " " +
                  shortNumber(r.size.x) + " " + shortNumber(r.size.y);
        }
        if (const auto* label = object.getComponent<engine::ui::Text>())
          line += "  \"" + label->text + "\"";
        if (const auto* tip = object.getComponent<Program::UI::ButtonTip>())
          line += "  tip \"" + tip->russian + "\" / \"" + tip->english + "\"";
        std::printf("%s\n", line.c_str());
        for (const engine::Transform* child : t.children()) print(*child, path);
      };
  for (const engine::GameObject* root : scene.roots()) print(root->transform(), "");
  // When standard output goes to a pipe or a file it is buffered; flushing keeps the tree ahead of
  // a failure message that a later command writes to standard error.
  std::fflush(stdout);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the span stays valid.
// Handlers index their arguments without checking the count, so a command's signature in the
// parser must demand at least as many as its handler reads. A new command needs both a row here
// and that signature.
std::span<const ScenarioRunner::Command> ScenarioRunner::commands() {
  using R = ScenarioRunner;
  using A = Arguments;
  static const std::array table{
      // The screen, the scenes and time.
      Command{"size",
              [](R& r, const A& a) {
                if (toInt(a[0]) <= 0 || toInt(a[1]) <= 0)
                  throw ScenarioFailure("the screen size must be positive");
                // The assignment below replaces the whole screen description, so the density is
                // read first and carried over: after `pixels-per-point 2`, a `size 800 600` still
                // has 2.
                float perPoint = r.runtime_.screen().pixelsPerPoint;
                r.runtime_.screen() = {toInt(a[0]), toInt(a[1]), perPoint};
              }},
      Command{"pixels-per-point",
              [](R& r, const A& a) {
                float perPoint = toFloat(a[0]);
                // Written as a negated comparison so that NaN, which std::stof accepts, is refused
                // as well; `perPoint <= 0` would let it through.
                if (!(perPoint > 0)) throw ScenarioFailure("pixels per point must be positive");
                r.runtime_.screen().pixelsPerPoint = perPoint;
              }},
      Command{"scene",
              [](R& r, const A& a) {
                if (!r.runtime_.hasScene(toInt(a[0])))
                  throw ScenarioFailure("there is no scene " + a[0]);
                r.runtime_.loadSceneNow(toInt(a[0]));
              }},
      Command{"frames", [](R& r, const A& a) { r.frames(toInt(a[0])); }},

      // Fingers, the mouse and the keyboard.
      Command{"down",
              [](R& r, const A& a) {
                r.runtime_.input().queueTouchDown(toInt(a[0]), {toFloat(a[1]), toFloat(a[2])});
              }},
      Command{"move",
              [](R& r, const A& a) {
                r.runtime_.input().queueTouchMove(toInt(a[0]), {toFloat(a[1]), toFloat(a[2])});
              }},
      Command{"up", [](R& r, const A& a) { r.runtime_.input().queueTouchUp(toInt(a[0])); }},
      Command{"click", [](R& r, const A& a) { r.click(a[0]); }},
      Command{"down-on",
              [](R& r, const A& a) {
                // The on-face commands always use finger 0, so `up 0` lifts it. The screen point
                // is worked out when the command runs; a later turn of the view does not move it.
                r.runtime_.input().queueTouchDown(0, screenPointOnFace(r.runtime_, a));
              }},
      Command{"move-on",
              [](R& r, const A& a) {
                r.runtime_.input().queueTouchMove(0, screenPointOnFace(r.runtime_, a));
              }},
      Command{
          "mouse-down",
          [](R& r, const A& a) {
            r.runtime_.input().queueMouseDown(mouseButton(a[0]), {toFloat(a[1]), toFloat(a[2])});
          }},
      Command{"mouse-move",
              [](R& r, const A& a) {
                r.runtime_.input().queueMouseMove({toFloat(a[0]), toFloat(a[1])});
              }},
      Command{"mouse-up",
              [](R& r, const A& a) { r.runtime_.input().queueMouseUp(mouseButton(a[0])); }},
      Command{"wheel", [](R& r, const A& a) { r.runtime_.input().queueWheel(toFloat(a[0])); }},
      Command{"key",
              [](R& r, const A& a) {
                // Press and release are queued together, with no frame between them. To hold a key
                // over several frames, a script uses key-down and key-up.
                engine::KeyPress press = *parseKeyChord(a[0]);
                r.runtime_.input().queueKeyDown(press);
                r.runtime_.input().queueKeyUp(press.key);
              }},
      Command{"key-down",
              [](R& r, const A& a) { r.runtime_.input().queueKeyDown(*parseKeyChord(a[0])); }},
      Command{"key-up",
              [](R& r, const A& a) { r.runtime_.input().queueKeyUp(parseKeyChord(a[0])->key); }},
      Command{"clipboard", [](R& r, const A& a) { r.runtime_.clipboard().setText(a[0]); }},
      Command{"type", [](R& r, const A& a) { r.runtime_.input().queueText(a[0]); }},

      // The editor's state, set directly.
      Command{"select",
              [](R&, const A& a) {
                Program::Editor::Instruments& tools = toolSelection();
                // The names are compared one after another, and one that matches none of them
                // leaves the selection as it was.
                if (a[0] == "brush") tools.TakePaint();
                if (a[0] == "eyedropper") tools.TakeColor();
                if (a[0] == "fill") tools.TakeFillColor();
                if (a[0] == "eraser") tools.TakeErase();
                if (a[0] == "lighten") tools.Take(Program::Editor::Instrument::Lighten);
                if (a[0] == "darken") tools.Take(Program::Editor::Instrument::Darken);
                if (a[0] == "noise") tools.Take(Program::Editor::Instrument::Noise);
                if (a[0] == "replace") tools.Take(Program::Editor::Instrument::Replace);
                if (a[0] == "none") tools.TakeNone();
              }},
      Command{"color",
              [](R&, const A& a) {
                auto* slots = Program::UI::PalitraPanel::ColorList();
                // An empty list has no current slot to recolour, so it is refused like a missing
                // one.
                if (slots == nullptr || slots->Count() == 0)
                  throw ScenarioFailure("this scene has no colour slots (run a frame first)");
                slots->SetColor(slots->Current(), engine::toColor(color32(a[0], a[1], a[2], a[3])));
              }},
      Command{"active",
              [](R& r, const A& a) { findObject(r.runtime_, a[0]).setActive(a[1] == "on"); }},

      // Files, written whole through a temporary file as the program writes its own.
      Command{"save-texture",
              [](R&, const A& a) {
                engine::storage::writeFileReplacing(
                    a[1], engine::png::encode(*findModel(a[0]).GetTexture()));
              }},
      Command{"screenshot",
              [](R& r, const A& a) {
                engine::storage::writeFileReplacing(
                    a[0], engine::png::encode(*r.lastFrame("screenshot")));
              }},
      Command{"expect-file",
              [](R&, const A& a) {
                // The name is taken relative to the program's data folder, while save-texture and
                // screenshot pass their path on as written. An absolute path given here replaces
                // the folder altogether.
                std::filesystem::path file = engine::storage::directories().persistentData / a[0];
                if (!std::filesystem::is_regular_file(file))
                  throw ScenarioFailure("there is no file " + file.string());
              }},

      // Checks of what the program did.
      Command{"expect-pixel",
              [](R&, const A& a) {
                const engine::Texture& texture = *findModel(a[0]).GetTexture();
                int x = toInt(a[1]);
                int y = toInt(a[2]);
                // Checked before the pixel is read, so that a wrong coordinate is reported as such
                // and not as a wrong colour.
                if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) {
                  throw ScenarioFailure("(" + a[1] + ", " + a[2] + ") lies outside the " + a[0] +
                                        "'s texture");
                }
                engine::Color32 want = color32(a[3], a[4], a[5], a[6]);
                engine::Color32 got = texture.getPixel32(x, y);
                // An exact comparison, alpha included; only the screen checks allow a tolerance.
                if (got != want) {
                  throw ScenarioFailure("the " + a[0] + "'s pixel (" + a[1] + ", " + a[2] +
                                        ") is " + describeColor(got) + ", expected " +
                                        describeColor(want));
                }
              }},
      Command{"expect-log",
              [](R& r, const A& a) {
                const auto& lines = r.log_.lines();
                // The search starts after the line matched last and moves that mark only on a
                // match, so expected lines must come in order and one line cannot satisfy two
                // checks. Lines between them are passed over. With "a", "b", "a" in the log,
                // expecting "b" sets the mark to 2, and expecting "a" then matches the third line;
                // a further "a" fails.
                for (std::size_t i = r.logRead_; i < lines.size(); ++i) {
                  if (lines[i].text == a[0]) {
                    r.logRead_ = i + 1;
                    return;
                  }
                }
                throw ScenarioFailure("the log has no line \"" + a[0] +
                                      "\" since the last expect-log");
              }},
      Command{
          "expect-position",
          [](R& r, const A& a) {
            r.expectPosition(a[0], {toFloat(a[1]), toFloat(a[2]), toFloat(a[3])}, toFloat(a[4]));
          }},
      Command{"expect-screen-pixel",
              [](R& r, const A& a) {
                // Leaves four arguments for the check: red, green, blue and the tolerance.
                r.expectScreenPixel("expect-screen-pixel", {toInt(a[0]), toInt(a[1])},
                                    {a.begin() + 2, a.end()});
              }},
      Command{"expect-screen-pixel-on",
              [](R& r, const A& a) {
                engine::Vec2 p = screenPointOnFace(r.runtime_, a);
                // The casts drop the fraction, which picks the pixel that holds the point: x =
                // 120.7 lies in column 120.
                r.expectScreenPixel("expect-screen-pixel-on",
                                    {static_cast<int>(p.x), static_cast<int>(p.y)},
                                    {a.begin() + 4, a.end()});
              }},

      // Looking into the scene.
      Command{"tree",
              [](R& r, const A&) {
                layoutCanvases(r.runtime_);
                printTree(sceneOf(r.runtime_));
              }},
  };
  return table;
}

// Compares the parser's names with the table in both directions, so that a half-added command
// shows up as soon as a runner is made and not when some script first uses it. It throws
// std::logic_error because the mistake is in the program, not in the script.
void ScenarioRunner::checkEveryCommandHasAHandler() {
  auto handled = [](std::string_view name) {
    for (const Command& command : commands()) {
      if (command.name == name) return true;
    }
    return false;
  };
  std::vector<std::string_view> parsed = scenarioCommandNames();
  for (std::string_view name : parsed) {
    if (!handled(name)) {
      throw std::logic_error("the scenario command \"" + std::string(name) +
                             "\" has no handler: add it to ScenarioRunner::commands()");
    }
  }
  for (const Command& command : commands()) {
    if (std::find(parsed.begin(), parsed.end(), command.name) == parsed.end()) {
      throw std::logic_error(
          "the scenario command \"" + std::string(command.name) +
          "\" has a handler but no signature: add it to app/scenario_script.cpp");
    }
  }
}

ScenarioRunner::ScenarioRunner(engine::Runtime& runtime, FrameStep step, ScreenReader readScreen)
    : runtime_(runtime), step_(std::move(step)), readScreen_(std::move(readScreen)) {
  // A static initializer runs once per process, so later runners skip the check. If it throws, the
  // exception leaves the constructor and the next runner tries again.
  static const bool checked = (checkEveryCommandHasAHandler(), true);
  (void)checked;
}

engine::TexturePtr ScenarioRunner::lastFrame(const std::string& command) const {
  // An empty reader marks a run without a renderer. The command's name is passed in so that the
  // message can say which one needed the screen.
  if (!readScreen_) {
    throw ScenarioFailure(command +
                          " needs a renderer, and this run has none (--headless); run the " +
                          "script without --headless");
  }
  return readScreen_();
}

// Stops at the first failure. A ScenarioFailure keeps its own words and gains the line; any other
// standard exception, such as one from a number that does not parse, is also given the command's
// name.
void ScenarioRunner::run(const std::vector<ScenarioCommand>& commands) {
  for (const ScenarioCommand& command : commands) {
    try {
      execute(command);
    } catch (const ScenarioFailure& failure) {
      throw ScenarioFailure(failure.what(), command.line);
    } catch (const std::exception& error) {
      throw ScenarioFailure(command.name + " failed: " + error.what(), command.line);
    }
  }
}

void ScenarioRunner::frames(int count) {
  // A count of zero or less runs nothing. With the step that main supplies, 60 frames make one
  // second of program time.
  for (int i = 0; i < count; ++i) step_();
}

void ScenarioRunner::execute(const ScenarioCommand& c) {
  for (const Command& command : commands()) {
    if (command.name == c.name) return command.run(*this, c.args);
  }
  // The constructor's check ensures that every name the parser lists has a handler, so only a
  // command with some other name gets here.
  throw std::logic_error("no handler for the scenario command \"" + c.name + "\"");
}

// Taps the middle of a widget. Both refusals come before anything is queued, so a failed click
// leaves no input behind.
void ScenarioRunner::click(const std::string& path) {
  engine::GameObject& object = findObject(runtime_, path);
  auto* rect = object.getComponent<engine::ui::RectTransform>();
  if (rect == nullptr) throw ScenarioFailure("\"" + path + "\" is not a widget");
  if (!object.activeInHierarchy()) throw ScenarioFailure("\"" + path + "\" is switched off");
  // Must precede the reading of the rectangle below, or the tap could land where the widget was
  // before the last change of size.
  layoutCanvases(runtime_);
  runtime_.input().queueTouchDown(kClickFinger, rect->screenRect().center());
  runtime_.input().queueTouchUp(kClickFinger);
  // Unlike the other input commands, which only queue and leave it to `frames` to move time on,
  // click runs its own frames before the next command.
  frames(2);
}

void ScenarioRunner::expectPosition(const std::string& path, engine::Vec3 want,
                                    float tolerance) const {
  engine::Vec3 at = findObject(runtime_, path).transform().position();
  engine::Vec3 off = at - want;
  // Each axis is held to the tolerance by itself: with 0.5, an offset of (0.5, 0.5, 0.5) passes
  // although the distance is about 0.87.
  if (std::abs(off.x) <= tolerance && std::abs(off.y) <= tolerance &&
      std::abs(off.z) <= tolerance) {
    return;
  }
  auto text = [](engine::Vec3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
  };
  throw ScenarioFailure("\"" + path + "\" is at " + text(at) + ", expected " + text(want) +
                        " within " + std::to_string(tolerance));
}

void ScenarioRunner::expectScreenPixel(const std::string& command, engine::Vec2Int at,
                                       const std::vector<std::string>& rgbTolerance) const {
  // Read once, so that the bounds and the pixel come from the same picture.
  engine::TexturePtr frame = lastFrame(command);
  std::string where = "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
  if (at.x < 0 || at.y < 0 || at.x >= frame->width() || at.y >= frame->height()) {
    throw ScenarioFailure(where + " lies outside the screen of " + std::to_string(frame->width()) +
                          " x " + std::to_string(frame->height()));
  }
  engine::Color32 got = frame->getPixel32(at.x, at.y);
  int tolerance = toInt(rgbTolerance[3]);
  auto near = [tolerance](std::uint8_t channel, const std::string& want) {
    // The channel is widened to int before the subtraction, so the difference may go below zero.
    // With a tolerance of 3, a channel of 250 matches 253 but not 254. Alpha is not compared.
    return std::abs(channel - toInt(want)) <= tolerance;
  };
  if (!near(got.r, rgbTolerance[0]) || !near(got.g, rgbTolerance[1]) ||
      !near(got.b, rgbTolerance[2])) {
    throw ScenarioFailure("the screen pixel " + where + " is " + describeColor(got) +
                          ", expected (" + rgbTolerance[0] + ", " + rgbTolerance[1] + ", " +
                          rgbTolerance[2] + ") within " + rgbTolerance[3]);
  }
}

// Returns 0 when the script ran to its end, 1 for a syntax error or a failed command, and 2 when
// the file cannot be opened. Messages go to standard error as file:line: text. An empty readScreen
// makes the commands that look at the screen fail.
int runScenarioFile(engine::Runtime& runtime, const std::filesystem::path& script,
                    ScenarioRunner::FrameStep step, ScenarioRunner::ScreenReader readScreen) {
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot open the script\n", script.string().c_str());
    return 2;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The whole text is parsed before the first command runs, so a syntax error on the last line
  // leaves the program untouched.
  auto parsed = parseScenario(text);
  if (auto* error = std::get_if<ScenarioSyntaxError>(&parsed)) {
    std::fprintf(stderr, "%s:%d: %s\n", script.string().c_str(), error->line,
                 error->message.c_str());
    return 1;
  }
  ScenarioRunner runner(runtime, std::move(step), std::move(readScreen));
  try {
    // run() has already turned other standard exceptions into ScenarioFailure with a line, so this
    // one handler is enough for them too.
    runner.run(std::get<std::vector<ScenarioCommand>>(parsed));
  } catch (const ScenarioFailure& failure) {
    std::fprintf(stderr, "%s:%d: %s\n", script.string().c_str(), failure.line(), failure.what());
    return 1;
  }
  return 0;
}

}  // namespace app
