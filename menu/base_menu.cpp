/*
 * Carries out the main menu's two actions, entering the editor and quitting. BaseMenu is
 * registered from its creation to its destruction, and UIMenu's button handlers look it up at each
 * click instead of holding a pointer.
 */
#include "menu/base_menu.h"

#include "engine/core/runtime.h"
#include "program/scene_index.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::Menu {

namespace {
using Registration = Program::Singleton<BaseMenu>;
}  // namespace

BaseMenu* BaseMenu::Singleton() { return Registration::Get(); }

BaseMenu& BaseMenu::Required() {
  return Registration::Required("BaseMenu", "scenes/main_menu_scene.cpp");
}

void BaseMenu::onCreate() { Registration::Register(*this); }

void BaseMenu::onDestroy() { Registration::Unregister(*this); }

void BaseMenu::LoadEditor() { runtime().loadScene(Program::kEditorScene); }

void BaseMenu::ExitProgram() { runtime().quit(); }

void UIMenu::onStart() {
  // A null exit button passes the check only where the runtime cannot quit, so its handler below
  // is added conditionally.
  SceneReferences(*this, "scenes/main_menu_scene.cpp")
      .Need("loadProgram", loadProgram)
      .Need("exit", exit != nullptr || !runtime().canQuit())
      .Need("contentNews", contentNews)
      .Check();
  loadProgram->onClick.add([] { BaseMenu::Required().LoadEditor(); });
  if (exit != nullptr) exit->onClick.add([] { BaseMenu::Required().ExitProgram(); });
}

}  // namespace Program::Menu
