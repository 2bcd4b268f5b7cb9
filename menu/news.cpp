/*
 * Fills the menu's news container with one row per entry. Each entry, as it starts, settles which
 * wording it carries and passes itself to the registered list, which makes a row from its template
 * and sets the row's texts and height. The list registers in its onCreate, which must come before
 * an entry's onStart.
 */
#include "menu/news.h"

#include "engine/core/runtime.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::Menu {

namespace {
using Registration = Program::Singleton<ListNews>;
}  // namespace

void ItemNews::onCreate() {
  SceneReferences(*this, "scenes/main_menu_scene.cpp")
      .Need("editText", editText)
      .Need("panel", panel)
      .Check();
}

void ItemNews::Init(const std::string& russian, const std::string& english, int countLine) {
  // Three lines at a lineHeight of 20 give a height of 60; the count is taken as given, not
  // measured from the text.
  editText->SetParams(russian, english);
  // As wide as its anchors make it, as high as its lines.
  panel->sizeDelta = {0, static_cast<float>(countLine) * lineHeight};
}

void CreateNews::onStart() {
  // Text and line count change together, so the row's height fits the wording shown.
  if (!runtime().touchScreen() && !EnglishMouse.empty()) {
    RussianNews = RussianMouse;
    EnglishNews = EnglishMouse;
    CountLine = CountLineMouse;
  }
  ListNews::Required().AddNews(*this);
}

ListNews* ListNews::Singleton() { return Registration::Get(); }

ListNews& ListNews::Required() {
  return Registration::Required("ListNews", "scenes/main_menu_scene.cpp");
}

void ListNews::onCreate() {
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/main_menu_scene.cpp")
      .Need("uIMenu", uIMenu)
      .Need("rowTemplate", rowTemplate)
      .Check();
}

void ListNews::onDestroy() { Registration::Unregister(*this); }

void ListNews::AddNews(const CreateNews& createNews) {
  ItemNews& row = rowTemplate(uIMenu->GetContentNews());
  row.Init(createNews.RussianNews, createNews.EnglishNews, createNews.CountLine);
}

}  // namespace Program::Menu
