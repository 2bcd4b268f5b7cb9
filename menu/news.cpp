#include "menu/news.h"

#include <stdexcept>

#include "program/singleton.h"

namespace Program::Menu {

namespace {
using Registration = Program::Singleton<ListNews>;
}  // namespace

void ItemNews::Init(const std::string& russian, const std::string& english, int countLine) {
  editText->SetParams(russian, english);
  // As wide as its anchors make it, as high as its lines.
  panel->sizeDelta = {0, static_cast<float>(countLine) * lineHeight};
}

ListNews* ListNews::Singleton() { return Registration::Get(); }

ListNews& ListNews::Required() {
  if (ListNews* list = Singleton()) return *list;
  throw std::runtime_error("this scene has no ListNews");
}

void ListNews::onCreate() { Registration::Register(*this); }

void ListNews::onDestroy() { Registration::Unregister(*this); }

void ListNews::AddNews(const CreateNews& createNews) {
  ItemNews& row = rowTemplate(uIMenu->GetContentNews());
  row.Init(createNews.RussianNews, createNews.EnglishNews, createNews.CountLine);
}

}  // namespace Program::Menu
