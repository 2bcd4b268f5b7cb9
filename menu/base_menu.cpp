#include "menu/base_menu.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "program/scene_index.h"
#include "program/singleton.h"

namespace Program::Menu {

namespace {
using Registration = Program::Singleton<BaseMenu>;
}  // namespace

BaseMenu* BaseMenu::Singleton() { return Registration::Get(); }

BaseMenu& BaseMenu::Required() {
  if (BaseMenu* menu = Singleton()) return *menu;
  throw std::runtime_error("this scene has no BaseMenu");
}

void BaseMenu::onCreate() { Registration::Register(*this); }

void BaseMenu::onDestroy() { Registration::Unregister(*this); }

void BaseMenu::LoadEditor() { runtime().loadScene(Program::kEditorScene); }

void BaseMenu::ExitProgram() { runtime().quit(); }

void UIMenu::onStart() {
  loadProgram->onClick.add([] { BaseMenu::Required().LoadEditor(); });
  exit->onClick.add([] { BaseMenu::Required().ExitProgram(); });
}

}  // namespace Program::Menu
