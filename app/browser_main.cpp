// The program in a browser tab. The browser owns the loop: main starts loading the files that
// earlier visits saved and returns; each animation frame then runs one frame of the program, from
// the first one after the files are there. While the program is at rest the animation frames
// stop, until the next input event.
#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/window_app.h"
#include "engine/backend/web/browser_files.h"
#include "engine/backend/web/browser_language.h"
#include "engine/backend/web/main_loop_rest.h"
#include "engine/backend/web/page_notice.h"
#include "engine/backend/web/persistent_storage.h"
#include "engine/backend/web/text_entry.h"
#include "engine/backend/web/touch_input.h"
#include "engine/core/runtime.h"
#include "engine/storage/storage.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "options/controller_laguage.h"
#include "program/storage_message.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"
#include "scenes/stored_files.h"

namespace {

// Packed into the page's data file at this path.
constexpr const char* kAssetDirectory = "/assets";

// Whether the browser's main pointer is a finger: a phone's or a tablet's.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(int, coarsePointer, (), { return matchMedia("(pointer: coarse)").matches ? 1 : 0; });
// clang-format on

struct Program {
  Program() : assets(kAssetDirectory), textEntry(runtime) {
    engine::storage::setDeviceFiles(&deviceFiles);
    runtime.setCanQuit(false);
    runtime.setTouchScreen(coarsePointer() != 0);
    scenes::removeUnfinishedWrites();
    scenes::registerScenes(runtime, assets);
    ::Program::UI::ControllerLaguage::StartIn(engine::web::browserLanguage());
    runtime.loadSceneNow(runtime.firstScene());
    window.emplace(runtime, app::WindowApp::ScreenSize::FollowWindow);
    engine::web::takeOverTouches();
  }

  engine::web::BrowserFiles deviceFiles;
  scenes::Assets assets;
  engine::Runtime runtime;
  engine::web::TextEntry textEntry;
  std::optional<app::WindowApp> window;
};

// Lives as long as the tab.
Program* program = nullptr;

// For the page and its tests: the time of the first frame drawn, on the page's clock.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, markFirstFrame, (), { performance.mark("blockpaint-first-frame"); });
// clang-format on

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, showFailure, (const char* message), {
  if (Module.showFailure) Module.showFailure(UTF8ToString(message));
});
// clang-format on

void fail(const char* what) {
  std::fprintf(stderr, "blockpaint: %s\n", what);
  showFailure(what);
  emscripten_cancel_main_loop();
}

// A stored record's path as the user knows it: its folder and name ("Palitres/3.pl").
std::string shownPath(const std::string& path) {
  std::size_t last = path.rfind('/');
  std::size_t folder = last == std::string::npos || last == 0 ? last : path.rfind('/', last - 1);
  return folder == std::string::npos ? path : path.substr(folder + 1);
}

// In the language chosen: for as long as the browser's storage fails, and else the records it
// holds that were skipped as damaged.
void showStorageProblem() {
  std::optional<::Program::Message> message;
  if (auto problem = engine::web::persistentStorageProblem()) {
    message = ::Program::BrowserStorageMessage(problem->reading, problem->code);
  } else if (auto skipped = engine::web::persistentStorageSkipped(); !skipped.empty()) {
    std::vector<std::string> names;
    for (const auto& record : skipped) names.push_back(shownPath(record.path));
    message = ::Program::SkippedRecordsMessage(names);
  }
  std::string text;
  if (message)
    text = ::Program::UI::ControllerLaguage::isActive() ? message->english : message->russian;
  engine::web::showPageNotice(text);
}

bool restedForAWake = false;

void frame() {
  if (!engine::web::persistentStorageReady()) return;
  try {
    bool first = program == nullptr;
    if (first) program = new Program;
    showStorageProblem();
    engine::web::tellPageLanguage(::Program::UI::ControllerLaguage::isActive() ? "en" : "ru");
    bool delivered = program->deviceFiles.deliver();
    if (delivered) {
      // The file's answer ran between frames, and may have changed the widgets.
      auto* events = dynamic_cast<engine::ui::EventSystem*>(program->runtime.frameInputHandler());
      if (events != nullptr) events->forgetLayout();
    }
    // A rest that a component timed (a note shown for some seconds) ends in a frame, even with
    // nothing else to do: resting again at once, the note would never count its time out.
    if (!first && !delivered && !restedForAWake && program->window->idle()) {
      std::optional<float> timeout = program->window->restTimeout();
      restedForAWake = timeout.has_value();
      engine::web::rest(timeout);
      return;
    }
    restedForAWake = false;
    program->window->timedFrame();
    program->textEntry.follow();
    if (first) markFirstFrame();
  } catch (const std::exception& error) {
    fail(error.what());
  }
}

bool isInside(const engine::GameObject& object, std::string_view ancestor) {
  for (const engine::Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    if (at->gameObject().name() == ancestor) return true;
  }
  return false;
}

// The shown object of this name, inside a shown object named `within` unless that is empty.
const engine::GameObject* shownObject(std::string_view name, std::string_view within) {
  const engine::Scene* scene = program != nullptr ? program->runtime.scene() : nullptr;
  if (scene == nullptr) return nullptr;
  for (const auto& object : scene->objects()) {
    if (object->name() != name || !object->activeInHierarchy()) continue;
    if (within.empty() || isInside(*object, within)) return object.get();
  }
  return nullptr;
}

}  // namespace

// For the page's tests, which tap widgets wherever the layout puts them and read what they say:
// a shown object's rectangle, as "x y width height" in canvas pixels from the bottom-left, and
// its label's text; empty when there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* blockpaint_widget_rect(const char* name,
                                                                   const char* within) {
  static std::string answer;
  answer.clear();
  const engine::GameObject* object = shownObject(name, within);
  const auto* rect = object ? object->getComponent<engine::ui::RectTransform>() : nullptr;
  if (rect == nullptr) return answer.c_str();
  engine::ui::Rect r = rect->screenRect();
  answer = std::to_string(r.min.x) + " " + std::to_string(r.min.y) + " " +
           std::to_string(r.size.x) + " " + std::to_string(r.size.y);
  return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* blockpaint_widget_text(const char* name,
                                                                   const char* within) {
  const engine::GameObject* object = shownObject(name, within);
  const auto* label = object ? object->getComponent<engine::ui::Text>() : nullptr;
  return label != nullptr ? label->text.c_str() : "";
}

int main() {
  try {
    engine::storage::setDirectories(engine::storage::userDirectories("blockpaint"));
    engine::web::startPersistentStorage(engine::storage::directories());
  } catch (const std::exception& error) {
    fail(error.what());
    return 1;
  }
  emscripten_set_main_loop(frame, 0, false);
  return 0;
}
