/*
 * Writes a label in the chosen language, on each language event while enabled and whenever new
 * texts are set.
 */
#include "options/edit_text.h"

#include "options/controller_laguage.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void EditText::onCreate() {
  SceneReferences(*this, "scenes/widgets.cpp or scenes/main_menu_scene.cpp")
      .Need("text", text)
      .Check();
}

void EditText::onEnable() {
  ControllerLaguage::EditLanguage().add(this, &EditText::Edit);
  // A switch made while this was disabled was not heard, so the label is brought up to date here.
  Edit();
}

void EditText::onDisable() { ControllerLaguage::EditLanguage().remove(this, &EditText::Edit); }

void EditText::Edit() { text->text = ControllerLaguage::isActive() ? english : russian; }

void EditText::SetParams(std::string russianText, std::string englishText) {
  russian = std::move(russianText);
  english = std::move(englishText);
  Edit();
}

}  // namespace Program::UI
