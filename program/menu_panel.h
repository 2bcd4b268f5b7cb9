#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace Program::UI {

// The editor's menu bar: each button raises its own event; the subscribers do the work.
class MenuPanel : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::Button* buttonSaveFile = nullptr;
  engine::ui::Button* buttonLoadFile = nullptr;
  engine::ui::Button* buttonNewFile = nullptr;
  engine::ui::Button* buttonEditPlayer = nullptr;
  engine::ui::Button* buttonEditItem = nullptr;
  engine::ui::Button* buttonEditBlock = nullptr;

  engine::Event<> SaveFile;
  // Saves back to the file the current model's picture was opened from, or opens the save panel
  // when it came from no file outside the program (a key raises it).
  engine::Event<> SaveBack;
  engine::Event<> LoadFile;
  engine::Event<> NewFile;
  engine::Event<> EditPlayer;
  engine::Event<> EditItem;
  engine::Event<> EditBlock;

  static MenuPanel* Singleton();
  // The registered one; a scene without it is wired wrong.
  static MenuPanel& Required();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};

}  // namespace Program::UI
