// Work not saved outlives the process: each finished change writes the model's picture to its
// recovery file in the background, and the next run's editor shows it again with a note.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "editor/recovery_files.h"
#include "engine/graphics/png.h"
#include "files/load_panel.h"
#include "files/save_panel.h"
#include "palettes/palitra_panel.h"
#include "preview/program_start.h"
#include "program/storage_message.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/fresh_run.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using Program::Editor::ModelKind;
using Program::Editor::RecoveryFiles;

const Program::Message kBroughtBack{"Несохранённая работа возвращена", "Unsaved work brought back"};

// Shared by these tests: reading a recovery file back, starting the editor again within the same
// process, and painting one finished record. Reading and restarting both wait for the background
// writer first, so a check sees the last change's outcome and not a half-done write.
class RecoveryTest : public EditorTest {
 protected:
  // The picture in a model's recovery file once the background writes are done; none if none.
  engine::TexturePtr kept(ModelKind kind) {
    engine::storage::BackgroundWriter::instance().flush();
    std::ifstream in(RecoveryFiles::PathOf(kind), std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto picture = std::make_shared<engine::Texture>(1, 1);
    if (!engine::png::decodeInto(bytes, *picture)) return nullptr;
    return picture;
  }
  bool keptMatches(const std::string& which, ModelKind kind) {
    engine::TexturePtr picture = kept(kind);
    // The null check comes first, so a missing or unreadable file is a mismatch and not a crash.
    // Pixel count and values are compared, width and height are not.
    return picture && std::ranges::equal(picture->pixels(), model(which).GetTexture()->pixels());
  }
  // The program started again: a new run, its editor fresh from the main menu.
  void restart() {
    engine::storage::BackgroundWriter::instance().flush();
    StartAFreshRun();
    runtime.loadSceneNow(scenes::kEditorScene);
    frames(1);
  }
  // Looked up on each call because restart() builds the editor anew; a reference taken before a
  // restart must not be used after it.
  Program::UI::Notice& note() { return *Program::ProgramStart::Singleton()->notice; }
  // One whole change without touch input: the texel is written between the start and the stop of a
  // history record, so it counts as finished on return. No frame runs here, so a caller that
  // checks the file relies on the write being queued by then.
  void paintRecord(const std::string& which, engine::Vec2Int at, engine::Color color) {
    model(which).StartWriteHistory();
    model(which).UpdateTexture({at}, {color});
    model(which).StopWriteHistory();
  }
};

TEST_F(RecoveryTest, EveryFinishedChangeIsKeptAndNotTheStrokeInProgress) {
  Program::UI::PalitraPanel::ColorList()->EditColor({1, 0, 0, 1});
  const engine::Vec2 head = onFace("head", scenes::Face::Front, 0.3f, 0.3f);
  input().queueTouchDown(0, head);
  frames(2);
  EXPECT_EQ(kept(ModelKind::Skin), nullptr) << "a stroke in progress is not kept yet";
  input().queueTouchUp(0);
  frames(1);
  EXPECT_TRUE(keptMatches("skin", ModelKind::Skin)) << "after the stroke";

  // The cases run in order on one skin, each from what the last one left: undo takes back the blue
  // texel of the second record, redo paints it again, new and load replace the picture. Moving a
  // case can leave it nothing to change.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a second record",
       [this] {
         paintRecord("skin", {1, 1}, {0, 0, 1, 1});
       }},
      {"undo", [this] { click("BackHistory"); }},
      {"redo", [this] { click("NextHistory"); }},
      {"new",
       [this] {
         click("NewFile");
         click("NewFileYes");
       }},
      {"load",
       [this] {
         engine::Texture painted(64, 64);
         painted.setPixel(9, 9, {0, 1, 0, 1});
         FileSystem::SaveFile(painted, "green");
         click("LoadFile");
         click("LoadButton");
       }},
  };
  for (const auto& c : changes) {
    std::vector<std::uint8_t> before(model("skin").GetTexture()->pixels().begin(),
                                     model("skin").GetTexture()->pixels().end());
    c.change();
    // Without this check a click that did nothing would pass, as the file would still match from
    // the step before.
    EXPECT_FALSE(std::ranges::equal(before, model("skin").GetTexture()->pixels()))
        << c.what << " changed nothing to keep";
    EXPECT_TRUE(keptMatches("skin", ModelKind::Skin)) << c.what;
  }
  EXPECT_EQ(pixel("skin", 9, 9), (Color32{0, 255, 0, 255}));
}

TEST_F(RecoveryTest, TheNextRunShowsTheKeptWorkOfEachModelWithANote) {
  paintRecord("skin", {2, 3}, {1, 0, 0, 1});
  paintRecord("item", {4, 5}, {0, 1, 0, 1});
  paintRecord("block", {6, 7}, {0, 0, 1, 1});
  // The notice may be hidden, or active with an empty text; either counts as no note, so only the
  // two together fail.
  EXPECT_FALSE(note().gameObject().activeInHierarchy() && !note().Shown().english.empty())
      << "no note while nothing was brought back";

  restart();
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel("item", 4, 5), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(pixel("block", 6, 7), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(note().Shown(), kBroughtBack);
  EXPECT_FALSE(note().IsWarning());
  frames(60 * 10);
  EXPECT_EQ(note().Shown(), Program::Message{}) << "the note goes after a while";

  // Started again with nothing changed since, it continues where it stopped.
  restart();
  EXPECT_EQ(pixel("item", 4, 5), (Color32{0, 255, 0, 255}));
}

TEST_F(RecoveryTest, WorkLastSavedOrLoadedComesBackWithoutTheUnsavedNote) {
  paintRecord("skin", {2, 3}, {1, 0, 0, 1});
  click("SaveFile");
  runtime.scene()->componentsOfType<Program::UI::SavePanel>().at(0)->inputField->setText("kept");
  click("SaveButton");
  click("SaveBack");
  restart();
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(note().Shown(), Program::Message{}) << "all of it was saved";

  paintRecord("skin", {4, 4}, {0, 0, 1, 1});
  restart();
  EXPECT_EQ(pixel("skin", 4, 4), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(note().Shown(), kBroughtBack) << "painted after the save";

  // The stored file has the red texel but was saved before the blue one at (4, 4) was painted, so
  // loading it drops the blue and leaves nothing unsaved.
  click("LoadFile");
  click("LoadButton");
  restart();
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{255, 0, 0, 255}));
  EXPECT_NE(pixel("skin", 4, 4), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(note().Shown(), Program::Message{}) << "the loaded file, as it is stored";
}

TEST_F(RecoveryTest, AKeptFileThatIsDamagedOrOfAnotherSizeIsLeftAloneAndNamed) {
  paintRecord("item", {4, 5}, {0, 1, 0, 1});
  engine::storage::BackgroundWriter::instance().flush();
  std::ofstream(RecoveryFiles::PathOf(ModelKind::Skin)) << "not a picture";
  // A readable picture of the wrong size: the block's texture is 16 x 16, so decoding alone does
  // not show that this one cannot be used.
  engine::storage::writeFileReplacing(RecoveryFiles::PathOf(ModelKind::Block),
                                      engine::png::encode(engine::Texture(64, 64)));
  const Color32 freshSkin = pixel("skin", 2, 3);
  log.clear();
  restart();
  EXPECT_EQ(pixel("skin", 2, 3), freshSkin);
  EXPECT_EQ(pixel("item", 4, 5), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(note().Shown(), kBroughtBack);
  // Each matching error line adds one, so the two bad files must give exactly two lines; reporting
  // one of them twice would make three.
  int named = 0;
  for (const auto& line : log.lines()) {
    named += line.level == engine::log::Level::Error &&
             (line.text.find("skin.png") != std::string::npos ||
              line.text.find("block.png") != std::string::npos);
  }
  EXPECT_EQ(named, 2);
}

TEST_F(RecoveryTest, WorkThatCannotBeKeptIsShownOnScreenAsSoonAsTheWriteFails) {
  {
    // A slow disk that fills up part-way through the file.
    FaultyDisk full;
    // Room for ten pieces of 100 bytes, and the picture needs more. The pauses keep the write
    // unfinished while the next frame runs, after which the request to wake is checked.
    full.roomLeft = 1000;
    full.pieceBytes = 100;
    full.pause = std::chrono::milliseconds(20);
    paintRecord("skin", {2, 3}, {1, 0, 0, 1});
    frames(1);
    // Nothing else happens, so a program at rest would sleep: it asks to look again soon.
    EXPECT_TRUE(runtime.wakeRequested().has_value());
    EXPECT_LE(*runtime.wakeRequested(), 0.1f);
    // The write has to fail while the faulty disk is still in place, so it is waited for before
    // the block ends.
    engine::storage::BackgroundWriter::instance().flush();
  }
  frames(1);
  EXPECT_TRUE(note().IsWarning());
  EXPECT_EQ(note().Shown(), Program::FailureMessage(Program::FileAction::KeepWork,
                                                    engine::storage::StorageError::Code::NoSpace));
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{255, 0, 0, 255})) << "the painting itself goes on";
}

// A child process paints, and is killed while it paints on; the next run has every stroke that
// was finished.
TEST_F(RecoveryTest, AfterAKillTheFinishedStrokesComeBack) {
  int finished[2];
  ASSERT_EQ(::pipe(finished), 0);
  // Output still buffered would be copied into the child and could be printed twice.
  std::fflush(nullptr);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(finished[0]);
    paintRecord("skin", {2, 3}, {1, 0, 0, 1});
    paintRecord("block", {6, 7}, {0, 0, 1, 1});
    // The byte sent next tells the parent that both pictures are on disk, so it must follow the
    // flush.
    engine::storage::BackgroundWriter::instance().flush();
    if (::write(finished[1], "f", 1) != 1) ::_exit(2);
    // A stroke that never ends.
    Program::UI::PalitraPanel::ColorList()->EditColor({0, 1, 0, 1});
    // The head's front is the file rectangle at (40, 8), 8 x 8: 0.3 x 8 cuts to 2, so the touch
    // lands on x 42 and row 10 from the top, which is 64 - 1 - 10 = 53 from the bottom, the texel
    // checked at the end.
    input().queueTouchDown(0, onFace("head", scenes::Face::Front, 0.3f, 0.3f));
    for (int i = 0;; ++i) {
      frames(1);
      input().queueTouchMove(0, onFace("head", scenes::Face::Front, 0.3f, i % 2 ? 0.3f : 0.4f));
    }
  }
  ::close(finished[1]);
  char signal = 0;
  // Blocks until the child reports. If the child ends early the read returns 0 instead of hanging,
  // since the parent has closed its own writing end.
  ASSERT_EQ(::read(finished[0], &signal, 1), 1) << "the child did not finish its strokes";
  ::close(finished[0]);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  const auto started = std::chrono::steady_clock::now();
  // This process painted nothing itself, so the texels below can come only from the files the
  // child wrote.
  restart();
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel("block", 6, 7), (Color32{0, 0, 255, 255}));
  // Where the head's front at (0.3, 0.3) lies in the skin's texture.
  EXPECT_NE(pixel("skin", 42, 53), (Color32{0, 255, 0, 255})) << "the unfinished stroke is lost";
  EXPECT_EQ(note().Shown(), kBroughtBack);
  std::printf(
      "the editor with the work brought back after a kill: %lld ms\n",
      static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

}  // namespace
