/*
 * Turns clicks on six menu buttons into six events and does none of the work itself. On creation
 * the panel registers as the scene's one instance and checks its button references; on start it
 * hooks them up.
 */
#include "program/menu_panel.h"

#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::UI {

using Registration = Program::Singleton<MenuPanel>;

MenuPanel* MenuPanel::Singleton() { return Registration::Get(); }

MenuPanel& MenuPanel::Required() {
  return Registration::Required("MenuPanel", "scenes/editor_panels.cpp");
}

void MenuPanel::onCreate() {
  // A refused second instance stops here, before its references are checked, as Register has
  // already asked for its object to be destroyed.
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/editor_panels.cpp")
      .Need("buttonSaveFile", buttonSaveFile)
      .Need("buttonLoadFile", buttonLoadFile)
      .Need("buttonNewFile", buttonNewFile)
      .Need("buttonEditPlayer", buttonEditPlayer)
      .Need("buttonEditItem", buttonEditItem)
      .Need("buttonEditBlock", buttonEditBlock)
      .Check();
}

// A destroyed duplicate was never registered, so this leaves the first panel's registration alone.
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
