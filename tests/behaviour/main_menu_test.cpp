#include <filesystem>
#include <string_view>
#include <tuple>

#include "engine/serialization/nrbf.h"
#include "engine/storage/storage.h"
#include "engine/ui/slider.h"
#include "menu/news.h"
#include "options/controller_laguage.h"
#include "options/filers_option.h"
#include "options/volume_audio.h"
#include "program/scene_index.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using Program::Audio::VolumeAudio;
using Program::UI::ControllerLaguage;

// The program from its start: the main menu, with the options file of a fresh data directory.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() : assets(BLOCKPAINT_ASSET_DIR) {
    log.silence(true);
    engine::storage::setDirectories(engine::storage::directoriesUnder(dataDir.path()));
    start();
  }
  // A new run of the program on a system with this language.
  void start(std::string_view systemLanguage = "ru_RU.UTF-8") {
    runtime = std::make_unique<engine::Runtime>();
    scenes::registerScenes(*runtime, assets);
    ControllerLaguage::StartIn(systemLanguage);
    runtime->loadSceneNow(runtime->firstScene());
    frames(1);
  }
  void quit() { runtime.reset(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime->frame(1.0f / 60);
  }
  void click(const std::string& path) {
    auto* rect = app::findObject(*runtime, path).getComponent<engine::ui::RectTransform>();
    runtime->input().queueTouchDown(7, rect->screenRect().center());
    runtime->input().queueTouchUp(7);
    frames(2);
  }
  std::string label(const std::string& path) {
    return app::findObject(*runtime, path).getComponent<engine::ui::Text>()->text;
  }
  engine::ui::Slider& volumeSlider() {
    return *app::findObject(*runtime, "VolumeSlider").getComponent<engine::ui::Slider>();
  }
  int logCount(const std::string& text) const {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text == text;
    return n;
  }

  engine::log::Capture log;
  TempDir dataDir;
  scenes::Assets assets;
  std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(MainMenuTest, AFirstRunStartsInRussianAtHalfVolumeAndKeepsTheChoicesForTheNext) {
  EXPECT_EQ(logCount("1"), 1);  // no options file yet
  EXPECT_EQ(label("EditorLabel"), "Редактор");
  EXPECT_FLOAT_EQ(VolumeAudio::Volume(), 0.5f);
  EXPECT_FLOAT_EQ(volumeSlider().value(), 0.5f);

  click("LanguageSwitchButton");
  EXPECT_EQ(label("EditorLabel"), "Editor");  // every text at once
  EXPECT_EQ(label("NewsTitle"), "News");
  EXPECT_EQ(label("NewsText"),
            "Welcome! Paint straight onto the model: brush, fill, eraser and eyedropper are at the "
            "left.");
  volumeSlider().setValue(0.8f);
  EXPECT_FLOAT_EQ(VolumeAudio::Volume(), 0.8f);
  quit();

  // The file holds the values in the list's order, in the binary object format: the volume, the
  // language and the recent colours (none painted with yet).
  Program::Option::FileOption stored = Program::Option::FilersOption::Decode(
      engine::storage::readFile(dataDir.path() / "options.opt", 1 << 16));
  ASSERT_TRUE(stored.Options);
  ASSERT_EQ(stored.Options->size(), 3u);
  EXPECT_FLOAT_EQ((*stored.Options)[0].single(), 0.8f);
  EXPECT_TRUE((*stored.Options)[1].boolean());
  EXPECT_TRUE((*stored.Options)[2].floatArray().empty());

  start();
  EXPECT_EQ(label("EditorLabel"), "Editor");
  EXPECT_FLOAT_EQ(volumeSlider().value(), 0.8f);
  EXPECT_EQ(logCount("1"), 1);
  // The editor, entered later, speaks English from its first frame.
  click("EditorButton");
  frames(1);
  click("SaveFile");
  EXPECT_EQ(label("NameHint"), "name");
}

TEST_F(MainMenuTest, AFirstRunSpeaksTheSystemsLanguageAndAStoredChoiceOutlivesIt) {
  quit();
  const std::pair<const char*, const char*> firstRuns[] = {
      {"ru_RU.UTF-8", "Редактор"},
      {"ru-RU", "Редактор"},
      {"ru", "Редактор"},
      {"en_US.UTF-8", "Editor"},
      {"de-DE", "Editor"},
      {"C.UTF-8", "Editor"},
      {"", "Editor"},
  };
  for (auto [system, editorLabel] : firstRuns) {
    fs::remove(dataDir.path() / "options.opt");
    start(system);
    EXPECT_EQ(label("EditorLabel"), editorLabel)
        << "a first run on a system in \"" << system << "\"";
    quit();
  }

  // The user switches once; later runs keep the choice whatever the system says.
  for (auto [system, other, switched] : {std::tuple{"en_US.UTF-8", "ru_RU.UTF-8", "Редактор"},
                                         std::tuple{"ru_RU.UTF-8", "en_US.UTF-8", "Editor"}}) {
    fs::remove(dataDir.path() / "options.opt");
    start(system);
    click("LanguageSwitchButton");
    quit();
    for (const char* later : {system, other}) {
      start(later);
      EXPECT_EQ(label("EditorLabel"), switched)
          << "switched on \"" << system << "\", then run on \"" << later << "\"";
      quit();
    }
  }
}

// Left before its first frame, the main menu never read the stored settings: it must not write its
// defaults over them.
TEST_F(MainMenuTest, AMenuLeftBeforeItsFirstFrameKeepsTheStoredSettings) {
  click("LanguageSwitchButton");
  volumeSlider().setValue(0.25f);
  quit();
  const auto stored = engine::storage::readFile(dataDir.path() / "options.opt", 1 << 16);

  runtime = std::make_unique<engine::Runtime>();
  scenes::registerScenes(*runtime, assets);
  ControllerLaguage::StartIn("ru_RU.UTF-8");
  runtime->loadSceneNow(runtime->firstScene());
  runtime->loadSceneNow(Program::kEditorScene);  // before the menu's first frame
  frames(1);
  quit();
  EXPECT_EQ(engine::storage::readFile(dataDir.path() / "options.opt", 1 << 16), stored);

  start();
  EXPECT_EQ(label("EditorLabel"), "Editor");
  EXPECT_FLOAT_EQ(volumeSlider().value(), 0.25f);
}

// An options file with bytes after its end is read as .NET reads it: the first graph.
TEST_F(MainMenuTest, BytesAfterTheOptionsFilesEndAreLeftUnread) {
  click("LanguageSwitchButton");
  volumeSlider().setValue(0.25f);
  quit();
  std::vector<std::uint8_t> bytes =
      engine::storage::readFile(dataDir.path() / "options.opt", 1 << 16);
  bytes.insert(bytes.end(), {0x0b, 0x00, 0x42});
  engine::storage::writeFileReplacing(dataDir.path() / "options.opt", bytes);
  start();
  EXPECT_EQ(label("EditorLabel"), "Editor");
  EXPECT_FLOAT_EQ(volumeSlider().value(), 0.25f);
}

TEST_F(MainMenuTest, ADamagedFileChangesNoSettingAnOlderOneGivesWhatItHoldsAndBothAreReplaced) {
  quit();
  using Program::Option::Boxed;
  struct Case {
    std::vector<std::uint8_t> bytes;
    const char* editorLabel;
    float volume;
  };
  const Case cases[] = {
      {{1, 2, 3}, "Редактор", 0.5f},
      // Written when the list held fewer settings: the first ones take their values.
      {Program::Option::FilersOption::Encode({std::vector<Boxed>{Boxed(0.25f)}}), "Редактор",
       0.25f},
      // A value of the wrong type stops there: the settings before it have theirs.
      {Program::Option::FilersOption::Encode({std::vector<Boxed>{Boxed(0.25f), Boxed(0.75f)}}),
       "Редактор", 0.25f},
  };
  for (const Case& c : cases) {
    engine::storage::writeFileReplacing(dataDir.path() / "options.opt", c.bytes);
    start();
    EXPECT_EQ(label("EditorLabel"), c.editorLabel);
    EXPECT_FLOAT_EQ(volumeSlider().value(), c.volume);
    quit();
    // The next save writes the settings in the present shape.
    auto stored = Program::Option::FilersOption::LoadFile();
    ASSERT_TRUE(stored && stored->Options);
    EXPECT_EQ(stored->Options->size(), 3u);
  }
}

// An options file written by another program (.NET's serializer): the volume, then the language.
TEST_F(MainMenuTest, AnotherProgramsOptionsFileGivesItsVolumeAndLanguage) {
  quit();
  fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "nrbf/options-0.5-english.opt",
                dataDir.path() / "options.opt", fs::copy_options::overwrite_existing);
  runtime = std::make_unique<engine::Runtime>();
  VolumeAudio::Volume() = 0.9f;
  scenes::registerScenes(*runtime, assets);
  ControllerLaguage::StartIn("ru_RU.UTF-8");
  runtime->loadSceneNow(runtime->firstScene());
  frames(1);
  EXPECT_EQ(label("EditorLabel"), "Editor");
  EXPECT_FLOAT_EQ(volumeSlider().value(), 0.5f);
}

TEST_F(MainMenuTest, NewsRowsFollowTheirLineCountsAndTheButtonsLeadOnAndOut) {
  const auto rows = runtime->scene()->componentsOfType<Program::Menu::ItemNews>();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_FLOAT_EQ(rows[0]->panel->sizeDelta.y, 3 * rows[0]->lineHeight);
  EXPECT_FLOAT_EQ(rows[1]->panel->sizeDelta.y, 2 * rows[1]->lineHeight);
  click("EditorButton");
  EXPECT_EQ(runtime->scene()->buildIndex(), Program::kEditorScene);
  frames(1);
  click("LoadMenu");
  EXPECT_EQ(runtime->scene()->buildIndex(), Program::kMainMenuScene);
  frames(1);
  EXPECT_EQ(runtime->scene()->componentsOfType<Program::Menu::ItemNews>().size(),
            5u);  // built again
  click("ExitButton");
  EXPECT_TRUE(runtime->quitRequested());
}

// The news tells a phone's user what fingers do and a desktop's user what the mouse does, in both
// languages.
TEST_F(MainMenuTest, TheNewsSpeaksOfFingersOnATouchScreenAndOfTheMouseElsewhere) {
  struct Case {
    bool touchScreen;
    std::string russian;
    std::string english;
  };
  const std::vector<Case> cases{
      {true, "Одним пальцем поворачивайте модель, двумя — сдвигайте и приближайте.",
       "Turn the model with one finger; slide and zoom it with two."},
      {false, "Поворачивайте модель мышью; правая кнопка её сдвигает, колёсико приближает.",
       "Turn the model with the mouse; the right button slides it, the wheel zooms."},
  };
  for (const Case& c : cases) {
    runtime = std::make_unique<engine::Runtime>();
    runtime->setTouchScreen(c.touchScreen);
    scenes::registerScenes(*runtime, assets);
    runtime->loadSceneNow(runtime->firstScene());
    frames(1);
    const auto rows = runtime->scene()->componentsOfType<Program::Menu::ItemNews>();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[1]->editText->russian, c.russian) << c.touchScreen;
    EXPECT_EQ(rows[1]->editText->english, c.english) << c.touchScreen;
    EXPECT_FLOAT_EQ(rows[1]->panel->sizeDelta.y, 2 * rows[1]->lineHeight);
  }
}

}  // namespace
