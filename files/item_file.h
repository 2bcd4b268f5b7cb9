#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/graphics/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// One stored texture shown as a picture with its file name; rows of the file panels, and the
// load panel's preview of the chosen file.
class ItemFile : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene; the button may be absent.
  engine::ui::Text* text = nullptr;
  engine::ui::Image* image = nullptr;
  engine::ui::Image* face = nullptr;  // the background, which a list marks its chosen row on
  engine::ui::Button* button = nullptr;

  // Raised with this row when its button is clicked.
  engine::Event<ItemFile&> Click;

  void Initialized(engine::TexturePtr texture, const std::string& caption);
  const engine::TexturePtr& Texture() const { return texture_; }
  const std::string& Text() const { return text_; }

 protected:
  void onCreate() override;

 private:
  engine::TexturePtr texture_;
  std::string text_;
  bool clickWired_ = false;
};

// Makes a row as the last child of a list's content: what the scene gives a panel to build rows.
using ItemFileTemplate = std::function<ItemFile&(engine::Transform& content)>;
