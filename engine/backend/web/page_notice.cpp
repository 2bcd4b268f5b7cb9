#include "engine/backend/web/page_notice.h"

#include <emscripten.h>

namespace engine::web {

namespace {

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, setNotice, (const char* text), {
  let notice = document.getElementById("blockpaint-notice");
  if (!notice) {
    notice = document.createElement("div");
    notice.id = "blockpaint-notice";
    notice.setAttribute("role", "alert");
    document.body.appendChild(notice);
  }
  notice.textContent = UTF8ToString(text);
  notice.hidden = notice.textContent === "";
  // The canvas gave the strip its room or took it back: SDL sizes the canvas again on a resize.
  window.dispatchEvent(new Event("resize"));
});

EM_JS(void, setPageLanguage, (const char* tag), {
  if (Module.setPageLanguage) Module.setPageLanguage(UTF8ToString(tag));
});
// clang-format on

}  // namespace

void tellPageLanguage(const std::string& tag) {
  static std::string told;
  if (tag == told) return;
  told = tag;
  setPageLanguage(tag.c_str());
}

void showPageNotice(const std::string& text) {
  static std::string shown;
  if (text == shown) return;
  shown = text;
  setNotice(text.c_str());
}

}  // namespace engine::web
