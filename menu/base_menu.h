#pragma once

#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace Program::Menu {

// The main menu's manager: enters the editor and quits the app.
class BaseMenu : public engine::Component {
 public:
  using Component::Component;

  static BaseMenu* Singleton();
  // The registered one; a scene without it is wired wrong.
  static BaseMenu& Required();

  void LoadEditor();
  void ExitProgram();

 protected:
  void onCreate() override;
  void onDestroy() override;
};

// The main menu's buttons and its news container.
class UIMenu : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::Button* loadProgram = nullptr;
  engine::ui::Button* exit = nullptr;  // none where the platform cannot quit
  engine::Transform* contentNews = nullptr;

  engine::Transform& GetContentNews() const { return *contentNews; }

 protected:
  void onStart() override;
};

}  // namespace Program::Menu
