/*
 * Plays the browser's file dialogs with a fake device and checks what the save, load and palette
 * panels do with them. A click on a panel's button ends in the fake, which either records the file
 * handed out or keeps the callback of a pick; the test then answers through that callback and
 * looks at the notice, the file list, the texture or the colour slots. The fake is registered
 * globally, so it has to be in place before the scene is built and outlive it.
 */
#include "engine/storage/device_files.h"

#include <optional>

#include "engine/graphics/png.h"
#include "files/file_system.h"
#include "files/load_panel.h"
#include "files/save_panel.h"
#include "palettes/menu_paltira.h"
#include "program/color_palitra.h"
#include "program/holder.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using engine::storage::PickedFile;
using Program::Holder;

// The browser's dialogs as a test plays them: what was offered, and the pick it was asked for,
// answered when the test says.
class FakeDeviceFiles : public engine::storage::DeviceFiles {
 public:
  // The span is only a view of the caller's bytes, so they are copied to be compared after the
  // click has returned.
  void offer(const std::string& fileName, std::span<const std::uint8_t> bytes) override {
    offered.push_back({fileName, {bytes.begin(), bytes.end()}});
  }
  // Nothing is answered here: the callback waits until choose, which lets a test change the scene
  // in between. A second pick replaces an unanswered one.
  void pick(const std::string& accept, std::size_t maxBytes,
            std::function<void(PickedFile)> picked) override {
    askedFor = accept;
    askedMaxBytes = maxBytes;
    answer = std::move(picked);
  }
  // The stored callback is emptied before it runs, so each pick is answered once and a pick
  // started from inside the callback is kept. With no pick waiting, the call throws
  // std::bad_function_call.
  void choose(PickedFile file) { std::exchange(answer, nullptr)(std::move(file)); }

  std::vector<PickedFile> offered;
  std::string askedFor;
  std::size_t askedMaxBytes = 0;
  std::function<void(PickedFile)> answer;
};

// Set before the scene is built, as the browser build does.
struct WithDeviceFiles {
  WithDeviceFiles() { engine::storage::setDeviceFiles(&device); }
  // Runs before the device member is destroyed, so the global pointer never outlives what it
  // points to.
  ~WithDeviceFiles() { engine::storage::setDeviceFiles(nullptr); }
  FakeDeviceFiles device;
};

// The order of the bases matters: WithDeviceFiles is constructed before EditorTest and destroyed
// after it.
class DeviceFilesTest : public WithDeviceFiles, public EditorTest {
 protected:
  Program::UI::SavePanel& savePanel() {
    return *runtime.scene()->componentsOfType<Program::UI::SavePanel>().front();
  }
  Program::UI::LoadPanel& loadPanel() {
    return *runtime.scene()->componentsOfType<Program::UI::LoadPanel>().front();
  }
  // One texel, (2, 3), carries the colour, so a test can recognise the picture once it is loaded.
  static std::vector<std::uint8_t> png(int size, engine::Color color) {
    engine::Texture t(size, size);
    t.setPixel(2, 3, color);
    return engine::png::encode(t);
  }
};

// The PNG button hands the picture as it is to the device, saved first under the typed name,
// so a picture changed since a save goes as it is now.
TEST_F(DeviceFilesTest, TheSavePanelSavesThePictureAndHandsItToTheDevice) {
  model("skin").UpdateTexture({{3, 60}}, {{1, 0, 0, 1}});
  click("SaveFile");
  savePanel().inputField->setText("castle");
  click("SaveToDevice");
  ASSERT_EQ(device.offered.size(), 1u);
  EXPECT_EQ(device.offered[0].name, "castle_64x64.png");
  EXPECT_EQ(device.offered[0].bytes, FileSystem::ReadFile("castle_64x64.png"));
  engine::Texture sent(1, 1);
  ASSERT_TRUE(engine::png::decodeInto(device.offered[0].bytes, sent));
  EXPECT_EQ(sent.getPixel32(3, 60), (engine::Color32{255, 0, 0, 255}));

  model("skin").UpdateTexture({{3, 60}}, {{0, 0, 1, 1}});
  click("SaveToDevice");
  ASSERT_EQ(device.offered.size(), 2u);
  ASSERT_TRUE(engine::png::decodeInto(device.offered[1].bytes, sent));
  EXPECT_EQ(sent.getPixel32(3, 60), (engine::Color32{0, 0, 255, 255})) << "the picture now";

  savePanel().inputField->setText("a/b");
  click("SaveToDevice");
  EXPECT_EQ(device.offered.size(), 2u) << "a save that fails hands nothing";
  EXPECT_TRUE(savePanel().notice->IsWarning());
}

TEST_F(DeviceFilesTest, ATakenPictureIsListedAndOfferedAtOnceAndABadOneIsExplained) {
  click("LoadFile");
  // A filter that matches no file, so the single entry listed after the good pick shows that the
  // filter was cleared.
  loadPanel().inputField->setText("nothing matches this");
  click("LoadFromDevice");
  EXPECT_EQ(device.askedFor, "image/png,.png");
  EXPECT_EQ(device.askedMaxBytes, FileSystem::MaxImportBytes);

  // The bytes are the start of a JPEG, not a PNG, so the pick is refused as damaged and nothing is
  // stored.
  device.choose({"photo.jpg", {0xff, 0xd8, 0xff}});
  EXPECT_EQ(loadPanel().notice->Shown(),
            Program::FailureMessage(Program::FileAction::FromDevice,
                                    engine::storage::StorageError::Code::Damaged));
  EXPECT_TRUE(FileSystem::ListFiles().empty());

  click("LoadFromDevice");
  device.choose({"Downloads/castle_64x64.png", png(64, {0, 0, 1, 1})});
  ASSERT_EQ(loadPanel().itemFiles().size(), 1u) << "the filter gave way to the new file";
  EXPECT_EQ(loadPanel().itemFiles()[0]->Text(), "castle_64x64.png");
  EXPECT_TRUE(loadPanel().takeFile->gameObject().activeSelf());
  EXPECT_EQ(loadPanel().takeFile->Text(), "castle_64x64.png");
  click("LoadButton");
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{0, 0, 255, 255}));
}

TEST_F(DeviceFilesTest, AnAnswerAfterThePanelIsGoneIsDropped) {
  click("LoadFile");
  click("LoadFromDevice");
  // Reloading the scene destroys the panel while the fake still holds its callback. The late
  // answer is a valid PNG, so the empty list comes from the panel being gone, not from a bad file.
  runtime.loadScene(runtime.firstScene());
  frames(2);
  device.choose({"late.png", png(16, {1, 1, 1, 1})});
  EXPECT_TRUE(FileSystem::ListFiles().empty());
}

using DesktopFilePanelsTest = EditorTest;

TEST_F(DesktopFilePanelsTest, HaveNoDeviceButtons) {
  EXPECT_THROW(app::findObject(runtime, "SaveToDevice"), std::runtime_error);
  EXPECT_THROW(app::findObject(runtime, "LoadFromDevice"), std::runtime_error);
}

TEST_F(DeviceFilesTest, ThePaletteLibraryHandsTheSlotsToTheDeviceAsAGimpPalette) {
  Holder<Program::UI::ColorPalitra>::Required().SetColors(
      {engine::toColor(Color32{255, 128, 0, 255}), engine::toColor(Color32{1, 2, 3, 40})});
  click("OpenPalitras");
  click("PaletteExport");
  ASSERT_EQ(device.offered.size(), 1u);
  EXPECT_EQ(device.offered[0].name, "palette.gpl");
  std::string text(device.offered[0].bytes.begin(), device.offered[0].bytes.end());
  EXPECT_EQ(text.substr(0, text.find('\n')), "GIMP Palette");
  // Channels are padded to three characters and followed by a tab and the hex form; the alpha of
  // 40 is not written.
  EXPECT_NE(text.find("\n255 128   0\t#FF8000\n  1   2   3\t#010203\n"), std::string::npos) << text;
  EXPECT_FALSE(fs::exists(dataDir.path() / "Palitres" / "palette-1.gpl"));  // not kept here
}

TEST_F(DeviceFilesTest, ThePaletteLibraryTakesAPaletteFileFromTheDevice) {
  click("OpenPalitras");
  auto& library = *Program::UI::MenuPaltira::Singleton();
  std::size_t before = library.ListedCount();
  click("PaletteFromDevice");
  EXPECT_EQ(device.askedFor, ".gpl,.hex,.pal,.pl");
  device.choose({"downloads/My Colours.hex", {'f', 'f', '0', '0', '0', '0', '\n'}});
  EXPECT_TRUE(fs::exists(dataDir.path() / "Palitres" / "My Colours.hex"));
  EXPECT_EQ(library.ListedCount(), before + 1);
  // The taken palette also goes into the slots: ff0000 becomes opaque red in slot 0.
  EXPECT_EQ(Holder<Program::UI::ColorPalitra>::Required().GetColor(0), (engine::Color{1, 0, 0, 1}));
  EXPECT_FALSE(library.notice->IsWarning());

  struct Case {
    PickedFile file;
    const char* english;
  };
  const Case refused[] = {
      {{"broken.pal", {'J', 'A', 'S', 'C'}},
       "The palette \"broken\" was not added: the file is damaged."},
      {{"picture.png", {1, 2, 3}},
       "The palette \"picture\" was not added: it is not a palette file (.gpl, .hex, .pal, .pl)."},
      {{"huge.gpl", {}, true}, "The file is too large for a palette."},
      {{"gone.gpl", {}, false, true},
       "The file was not taken from the device: the system reported an error."},
  };
  // Every round clicks again, since choose used up the previous callback.
  for (const Case& c : refused) {
    click("PaletteFromDevice");
    device.choose(c.file);
    EXPECT_TRUE(library.notice->IsWarning()) << c.file.name;
    EXPECT_EQ(library.notice->Shown().english, c.english);
    EXPECT_FALSE(library.notice->Shown().russian.empty());
  }
  // Still one more than at the start: the good file counted, the four refused ones did not.
  EXPECT_EQ(library.ListedCount(), before + 1);
}

}  // namespace
