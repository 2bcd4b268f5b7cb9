/*
 * Fills a row with a picture and its caption, as often as the row is given another file.
 */
#include "files/item_file.h"

#include "program/scene_wiring.h"

void ItemFile::onCreate() {
  Program::SceneReferences(*this, "scenes/file_panels_ui.cpp")
      .Need("text", text)
      .Need("image", image)
      .Need("face", face)
      .Check();
}

void ItemFile::Initialized(engine::TexturePtr texture, const std::string& caption) {
  image->sprite = engine::ui::Sprite::whole(texture);
  text->text = caption;
  // Added once: a second handler would raise Click twice for one click.
  if (button != nullptr && !clickWired_) {
    button->onClick.add([this] { Click.raise(*this); });
    clickWired_ = true;
  }
  texture_ = std::move(texture);
  text_ = caption;
}
