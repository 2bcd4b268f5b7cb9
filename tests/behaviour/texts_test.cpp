#include <string>

#include "options/controller_laguage.h"
#include "options/edit_text.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using Program::UI::ControllerLaguage;

// Every bilingual text of a scene fits its rectangle in both languages, with every panel open,
// on a phone held upright and on a desktop window.
void expectTextsFit(engine::Runtime& runtime, const std::string& scene) {
  for (auto* label : runtime.scene()->componentsOfType<Program::UI::EditText>()) {
    if (!label->isActiveAndEnabled()) continue;
    engine::ui::Text& text = *label->text;
    engine::Vec2 need = text.preferredSize();
    engine::Vec2 room = text.rectTransform()->rect().size;
    EXPECT_LE(need.x, room.x + 0.5f) << scene << ": \"" << text.text << "\" is too wide";
    EXPECT_LE(need.y, room.y + 0.5f) << scene << ": \"" << text.text << "\" is too tall (" << need.y
                                     << " in " << room.y << ", " << room.x << " wide)";
  }
}

class TextsTest : public EditorTest {
 protected:
  void setLanguage(bool english) {
    if (ControllerLaguage::isActive() != english) {
      // The switch lives in the main menu; its event is the one every text listens to.
      Program::Option::Boxed value(english);
      auto& scene = *runtime.scene();
      auto& language = scene.createObject("LanguageForTest").addComponent<ControllerLaguage>();
      language.SetOption(value);
      scene.destroy(language.gameObject());
    }
  }
};

TEST_F(TextsTest, EveryTextFitsAndFollowsTheSwitchInEveryScene) {
  for (int sceneIndex : {Program::kMainMenuScene, Program::kEditorScene}) {
    runtime.loadSceneNow(sceneIndex);
    frames(1);  // the scene's start, which applies the stored options
    for (auto [w, h] : {std::pair{360, 640}, {1280, 720}}) {
      runtime.screen() = {w, h};
      for (const char* body : {"SavePanelBody", "LoadPanelBody", "NewFilePanelBody"}) {
        if (engine::GameObject* panel = runtime.scene()->find(body)) panel->setActive(true);
      }
      for (bool english : {false, true}) {
        setLanguage(english);
        frames(1);
        std::string where = "scene " + std::to_string(sceneIndex) + " at " + std::to_string(w) +
                            "x" + std::to_string(h) + (english ? " in English" : " in Russian");
        for (auto* label : runtime.scene()->componentsOfType<Program::UI::EditText>()) {
          if (!label->isActiveAndEnabled()) continue;
          EXPECT_EQ(label->text->text, english ? label->english : label->russian) << where;
        }
        expectTextsFit(runtime, where);
      }
    }
  }
  setLanguage(false);
}

}  // namespace
