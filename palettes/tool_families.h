#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "program/instruments.h"

namespace Program::UI {

// The tool column's families: one button a family of tools. A tap on it takes the family's tool
// chosen last; a second tap, while that tool is the one in use, opens the family's choices beside
// it (its tools, and the brush sizes where its tools take one), and the button shows the choice.
// The button of the tool before goes back to it in one tap.
class ToolFamilies : public engine::Component {
 public:
  using Component::Component;

  struct Choice {
    engine::ui::Button* button = nullptr;
    Editor::Instrument tool = Editor::Instrument::None;  // None: a size
    int size = 0;
  };
  struct Family {
    engine::ui::Button* button = nullptr;
    std::vector<Editor::Instrument> tools;  // the first is chosen at the start
    std::vector<engine::TexturePtr> icons;  // one a tool
    engine::ui::Image* icon = nullptr;      // on the button: the chosen tool's
    engine::ui::Text* sizeLabel = nullptr;  // on the button: the brush size; none if no size
    engine::GameObject* choices = nullptr;  // shown while open; none: nothing to choose
    std::vector<Choice> choiceButtons;
    Editor::Instrument chosen = Editor::Instrument::None;
  };

  // Set in the scene.
  std::vector<Family> families;
  engine::ui::Button* previousTool = nullptr;
  engine::ui::Image* previousIcon = nullptr;  // the tool before's icon, hidden while none
  engine::Color plainFace;                    // of a choice
  engine::Color markedFace;  // of the choices in use: the family's tool and the brush size

  // The family whose choices are open, or -1.
  int OpenFamily() const { return open; }

 protected:
  void onStart() override;
  void onDestroy() override;
  void update() override;

 private:
  void Tap(int family);
  void Choose(int family, const Choice& choice);
  void Close();
  void Show();
  int FamilyOf(Editor::Instrument tool) const;
  engine::TexturePtr IconOf(Editor::Instrument tool) const;

  int open = -1;
};

}  // namespace Program::UI
