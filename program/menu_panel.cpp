#include "program/menu_panel.h"

#include "program/singleton.h"

namespace Program::UI {

using Registration = Program::Singleton<MenuPanel>;

MenuPanel* MenuPanel::Singleton() { return Registration::Get(); }

void MenuPanel::onCreate() { Registration::Register(*this); }

void MenuPanel::onDestroy() { Registration::Unregister(*this); }

void MenuPanel::onStart() {
  buttonSaveFile->onClick.add([this] { SaveFile.raise(); });
  buttonLoadFile->onClick.add([this] { LoadFile.raise(); });
  buttonNewFile->onClick.add([this] { NewFile.raise(); });
  buttonEditPlayer->onClick.add([this] { EditPlayer.raise(); });
  buttonEditItem->onClick.add([this] { EditItem.raise(); });
  buttonEditBlock->onClick.add([this] { EditBlock.raise(); });
}

}  // namespace Program::UI
