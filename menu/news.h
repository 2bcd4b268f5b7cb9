#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"
#include "menu/base_menu.h"
#include "options/edit_text.h"

namespace Program::Menu {

// A row of the news list: its bilingual text, and a height for its number of lines.
class ItemNews : public engine::Component {
 public:
  using Component::Component;

  // Set on the row template.
  UI::EditText* editText = nullptr;
  engine::ui::RectTransform* panel = nullptr;
  float lineHeight = 0;  // the row's height for each line of its text

  void Init(const std::string& russian, const std::string& english, int countLine);

 protected:
  void onCreate() override;
};

// Makes a news row as the last child of the menu's news container.
using ItemNewsTemplate = std::function<ItemNews&(engine::Transform& content)>;

// Builds the news rows as the entries start.
class ListNews : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  UIMenu* uIMenu = nullptr;
  ItemNewsTemplate rowTemplate;

  static ListNews* Singleton();
  static ListNews& Required();

  void AddNews(const class CreateNews& createNews);

 protected:
  void onCreate() override;
  void onDestroy() override;
};

// One news entry of the scene: it hands itself to the list when it starts.
class CreateNews : public engine::Component {
 public:
  using Component::Component;

  std::string RussianNews;
  std::string EnglishNews;
  int CountLine = 0;
  // Where the entry tells what fingers do: what the mouse does, for a desktop; else empty.
  std::string RussianMouse;
  std::string EnglishMouse;
  int CountLineMouse = 0;

 protected:
  void onStart() override;
};

}  // namespace Program::Menu
