#include "app/scenario_runner.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "app/scene_probe.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "palettes/palitra_panel.h"

namespace app {

namespace {

// Taps of `click` use a finger of their own, so they never disturb a scripted touch.
constexpr int kClickFinger = 9999;

float toFloat(const std::string& s) { return std::stof(s); }
int toInt(const std::string& s) { return std::stoi(s); }

engine::Scene& sceneOf(engine::Runtime& runtime) {
  if (runtime.scene() == nullptr) throw ScenarioFailure("no scene is loaded");
  return *runtime.scene();
}

engine::Vec2 screenPointOnFace(engine::Runtime& runtime, const ScenarioCommand& c) {
  return app::screenPointOnFace(runtime, c.args[0], *scenes::faceFromName(c.args[1]),
                                toFloat(c.args[2]), toFloat(c.args[3]));
}

void layoutCanvases(engine::Runtime& runtime) {
  for (auto* canvas : sceneOf(runtime).componentsOfType<engine::ui::Canvas>()) {
    canvas->layout(runtime.screen());
  }
}

std::string describeColor(engine::Color32 c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

// Replaces a file through a temporary file beside it and a rename, so that a failed write leaves
// the old file in place rather than half a picture.
void writeFileReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::path partial = path;
  partial += ".partial";
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code error;
  if (out) std::filesystem::rename(partial, path, error);
  if (!out || error) {
    std::filesystem::remove(partial, error);
    throw ScenarioFailure("cannot write " + path.string());
  }
}

engine::MouseButton mouseButton(const std::string& name) {
  if (name == "right") return engine::MouseButton::Right;
  if (name == "middle") return engine::MouseButton::Middle;
  return engine::MouseButton::Left;
}

// One line an object: its path, whether it is switched off, and its components.
void printTree(const engine::Scene& scene) {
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
        if (const auto* label = object.getComponent<engine::ui::Text>())
          line += "  \"" + label->text + "\"";
        std::printf("%s\n", line.c_str());
        for (const engine::Transform* child : t.children()) print(*child, path);
      };
  for (const engine::GameObject* root : scene.roots()) print(root->transform(), "");
  std::fflush(stdout);
}

}  // namespace

ScenarioRunner::ScenarioRunner(engine::Runtime& runtime, FrameStep step, ScreenReader readScreen)
    : runtime_(runtime), step_(std::move(step)), readScreen_(std::move(readScreen)) {}

engine::TexturePtr ScenarioRunner::lastFrame(const std::string& command) const {
  if (!readScreen_) {
    throw ScenarioFailure(command +
                          " needs a renderer, and this run has none (--headless); run the " +
                          "script without --headless");
  }
  return readScreen_();
}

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
  for (int i = 0; i < count; ++i) step_();
}

void ScenarioRunner::execute(const ScenarioCommand& c) {
  engine::Input& input = runtime_.input();
  const auto& a = c.args;
  if (c.name == "size") {
    if (toInt(a[0]) <= 0 || toInt(a[1]) <= 0)
      throw ScenarioFailure("the screen size must be positive");
    runtime_.screen() = {toInt(a[0]), toInt(a[1])};
  } else if (c.name == "scene") {
    if (!runtime_.hasScene(toInt(a[0]))) throw ScenarioFailure("there is no scene " + a[0]);
    runtime_.loadSceneNow(toInt(a[0]));
  } else if (c.name == "frames") {
    frames(toInt(a[0]));
  } else if (c.name == "down") {
    input.queueTouchDown(toInt(a[0]), {toFloat(a[1]), toFloat(a[2])});
  } else if (c.name == "move") {
    input.queueTouchMove(toInt(a[0]), {toFloat(a[1]), toFloat(a[2])});
  } else if (c.name == "up") {
    input.queueTouchUp(toInt(a[0]));
  } else if (c.name == "click") {
    engine::GameObject& object = findObject(runtime_, a[0]);
    auto* rect = object.getComponent<engine::ui::RectTransform>();
    if (rect == nullptr) throw ScenarioFailure("\"" + a[0] + "\" is not a widget");
    if (!object.activeInHierarchy()) throw ScenarioFailure("\"" + a[0] + "\" is switched off");
    layoutCanvases(runtime_);
    input.queueTouchDown(kClickFinger, rect->screenRect().center());
    input.queueTouchUp(kClickFinger);
    frames(2);
  } else if (c.name == "down-on") {
    input.queueTouchDown(0, screenPointOnFace(runtime_, c));
  } else if (c.name == "move-on") {
    input.queueTouchMove(0, screenPointOnFace(runtime_, c));
  } else if (c.name == "select") {
    auto* instruments = Program::UI::PalitraPanel::Instrument();
    if (instruments == nullptr)
      throw ScenarioFailure("this scene has no tool selection (run a frame first)");
    if (a[0] == "brush") instruments->TakePaint();
    if (a[0] == "eyedropper") instruments->TakeColor();
    if (a[0] == "fill") instruments->TakeFillColor();
    if (a[0] == "eraser") instruments->TakeErase();
    if (a[0] == "none") instruments->TakeNone();
  } else if (c.name == "color") {
    auto* slots = Program::UI::PalitraPanel::ColorList();
    if (slots == nullptr || slots->Count() == 0) {
      throw ScenarioFailure("this scene has no colour slots (run a frame first)");
    }
    slots->SetColor(slots->Current(), engine::toColor({static_cast<std::uint8_t>(toInt(a[0])),
                                                       static_cast<std::uint8_t>(toInt(a[1])),
                                                       static_cast<std::uint8_t>(toInt(a[2])),
                                                       static_cast<std::uint8_t>(toInt(a[3]))}));
  } else if (c.name == "active") {
    findObject(runtime_, a[0]).setActive(a[1] == "on");
  } else if (c.name == "save-texture") {
    std::vector<std::uint8_t> png = engine::png::encode(*findModel(a[0]).GetTexture());
    std::ofstream out(a[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.flush()) throw ScenarioFailure("cannot write " + a[1]);
  } else if (c.name == "expect-pixel") {
    const engine::Texture& texture = *findModel(a[0]).GetTexture();
    int x = toInt(a[1]);
    int y = toInt(a[2]);
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) {
      throw ScenarioFailure("(" + a[1] + ", " + a[2] + ") lies outside the " + a[0] + "'s texture");
    }
    engine::Color32 want{
        static_cast<std::uint8_t>(toInt(a[3])), static_cast<std::uint8_t>(toInt(a[4])),
        static_cast<std::uint8_t>(toInt(a[5])), static_cast<std::uint8_t>(toInt(a[6]))};
    engine::Color32 got = texture.getPixel32(x, y);
    if (got != want) {
      throw ScenarioFailure("the " + a[0] + "'s pixel (" + a[1] + ", " + a[2] + ") is " +
                            describeColor(got) + ", expected " + describeColor(want));
    }
  } else if (c.name == "expect-log") {
    const auto& lines = log_.lines();
    for (std::size_t i = logRead_; i < lines.size(); ++i) {
      if (lines[i].text == a[0]) {
        logRead_ = i + 1;
        return;
      }
    }
    throw ScenarioFailure("the log has no line \"" + a[0] + "\" since the last expect-log");
  } else if (c.name == "key") {
    input.queueKeyDown(*parseKeyChord(a[0]));
  } else if (c.name == "wheel") {
    input.queueWheel(toFloat(a[0]));
  } else if (c.name == "mouse-down") {
    input.queueMouseDown(mouseButton(a[0]), {toFloat(a[1]), toFloat(a[2])});
  } else if (c.name == "mouse-move") {
    input.queueMouseMove({toFloat(a[0]), toFloat(a[1])});
  } else if (c.name == "mouse-up") {
    input.queueMouseUp(mouseButton(a[0]));
  } else if (c.name == "type") {
    input.queueText(a[0]);
  } else if (c.name == "expect-file") {
    std::filesystem::path file = engine::storage::directories().persistentData / a[0];
    if (!std::filesystem::is_regular_file(file)) {
      throw ScenarioFailure("there is no file " + file.string());
    }
  } else if (c.name == "expect-position") {
    expectPosition(a[0], {toFloat(a[1]), toFloat(a[2]), toFloat(a[3])}, toFloat(a[4]));
  } else if (c.name == "tree") {
    printTree(sceneOf(runtime_));
  } else if (c.name == "screenshot") {
    writeFileReplacing(a[0], engine::png::encode(*lastFrame(c.name)));
  } else if (c.name == "expect-screen-pixel") {
    expectScreenPixel(c.name, {toInt(a[0]), toInt(a[1])}, {a.begin() + 2, a.end()});
  } else if (c.name == "expect-screen-pixel-on") {
    engine::Vec2 p = screenPointOnFace(runtime_, c);
    expectScreenPixel(c.name, {static_cast<int>(p.x), static_cast<int>(p.y)},
                      {a.begin() + 4, a.end()});
  }
}

void ScenarioRunner::expectPosition(const std::string& path, engine::Vec3 want,
                                    float tolerance) const {
  engine::Vec3 at = findObject(runtime_, path).transform().position();
  engine::Vec3 off = at - want;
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
  engine::TexturePtr frame = lastFrame(command);
  std::string where = "(" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")";
  if (at.x < 0 || at.y < 0 || at.x >= frame->width() || at.y >= frame->height()) {
    throw ScenarioFailure(where + " lies outside the screen of " + std::to_string(frame->width()) +
                          " x " + std::to_string(frame->height()));
  }
  engine::Color32 got = frame->getPixel32(at.x, at.y);
  int tolerance = toInt(rgbTolerance[3]);
  auto near = [tolerance](std::uint8_t channel, const std::string& want) {
    return std::abs(channel - toInt(want)) <= tolerance;
  };
  if (!near(got.r, rgbTolerance[0]) || !near(got.g, rgbTolerance[1]) ||
      !near(got.b, rgbTolerance[2])) {
    throw ScenarioFailure("the screen pixel " + where + " is " + describeColor(got) +
                          ", expected (" + rgbTolerance[0] + ", " + rgbTolerance[1] + ", " +
                          rgbTolerance[2] + ") within " + rgbTolerance[3]);
  }
}

int runScenarioFile(engine::Runtime& runtime, const std::filesystem::path& script,
                    ScenarioRunner::FrameStep step, ScenarioRunner::ScreenReader readScreen) {
  std::ifstream in(script, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: cannot open the script\n", script.string().c_str());
    return 2;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto parsed = parseScenario(text);
  if (auto* error = std::get_if<ScenarioSyntaxError>(&parsed)) {
    std::fprintf(stderr, "%s:%d: %s\n", script.string().c_str(), error->line,
                 error->message.c_str());
    return 1;
  }
  ScenarioRunner runner(runtime, std::move(step), std::move(readScreen));
  try {
    runner.run(std::get<std::vector<ScenarioCommand>>(parsed));
  } catch (const ScenarioFailure& failure) {
    std::fprintf(stderr, "%s:%d: %s\n", script.string().c_str(), failure.line(), failure.what());
    return 1;
  }
  return 0;
}

}  // namespace app
