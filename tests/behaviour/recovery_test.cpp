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
#include "files/file_system.h"
#include "files/load_panel.h"
#include "files/save_panel.h"
#include "options/question.h"
#include "palettes/palitra_panel.h"
#include "preview/program_start.h"
#include "program/storage_message.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/support/faulty_disk.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using Program::Editor::ModelKind;
using Program::Editor::RecoveryFiles;

const Program::Message kBroughtBack{"Несохранённая работа возвращена", "Unsaved work brought back"};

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
    return picture && std::ranges::equal(picture->pixels(), model(which).GetTexture()->pixels());
  }
  // The program started again: a new run, its editor fresh from the main menu.
  void restart() {
    runtime.startAFreshRun();
    engine::storage::BackgroundWriter::instance().flush();
    runtime.loadSceneNow(scenes::kEditorScene);
    frames(1);
  }
  Program::UI::Notice& note() { return *Program::ProgramStart::Singleton()->notice; }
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

// An ended run's folder goes whole once its work is kept, and one that a crash left half removed
// goes at the next start, without coming back as work.
TEST_F(RecoveryTest, AnEndedRunsFolderGoesAndOneLeftHalfRemovedIsCleanedAway) {
  paintRecord("skin", {2, 3}, {1, 0, 0, 1});
  engine::storage::BackgroundWriter::instance().flush();
  const fs::path recovery = dataDir.path() / "Recovery";
  const fs::path halfRemoved = recovery / ".run-1-2-removing";
  fs::create_directory(halfRemoved);
  fs::copy_file(RecoveryFiles::PathOf(ModelKind::Skin), halfRemoved / "skin.png");
  paintRecord("skin", {2, 3}, {0, 1, 0, 1});
  restart();
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{0, 255, 0, 255}));
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(recovery))
    left.push_back(entry.path().filename().string());
  ASSERT_EQ(left.size(), 1u) << "only this run's folder";
  EXPECT_EQ(RecoveryFiles::PathOf(ModelKind::Skin).parent_path().filename().string(), left[0]);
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

  click("LoadFile");
  click("LoadButton");
  // The work brought back is unsaved: loading over it asks first.
  ASSERT_TRUE(Program::UI::Question::Required().IsAsking());
  click("QuestionYes");
  restart();
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{255, 0, 0, 255}));
  EXPECT_NE(pixel("skin", 4, 4), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(note().Shown(), Program::Message{}) << "the loaded file, as it is stored";
}

// A kept file that does not read, or holds a picture of another size, is work the user may still
// want: it is set aside under a name of its own, never written over, and the screen names it.
TEST_F(RecoveryTest, AKeptFileThatDoesNotReadIsSetAsideAndTheScreenSaysSo) {
  paintRecord("item", {4, 5}, {0, 1, 0, 1});
  engine::storage::BackgroundWriter::instance().flush();
  std::ofstream(RecoveryFiles::PathOf(ModelKind::Skin)) << "not a picture";
  engine::storage::writeFileReplacing(RecoveryFiles::PathOf(ModelKind::Block),
                                      engine::png::encode(engine::Texture(64, 64)));
  const std::string folder = RecoveryFiles::PathOf(ModelKind::Skin).parent_path().filename();
  const fs::path recovery = dataDir.path() / "Recovery";
  const Color32 freshSkin = pixel("skin", 2, 3);
  restart();
  EXPECT_EQ(pixel("skin", 2, 3), freshSkin);
  EXPECT_EQ(pixel("item", 4, 5), (Color32{0, 255, 0, 255}));
  EXPECT_TRUE(note().IsWarning());
  const std::string skinAside = "unreadable-" + folder + "-skin.png";
  const std::string blockAside = "unreadable-" + folder + "-block.png";
  EXPECT_EQ(note().Shown().english,
            "A file of unsaved work does not read; it is set aside in "
            "Recovery/ as " +
                skinAside + ", " + blockAside + ".");
  EXPECT_EQ(note().Shown().russian,
            "Файл несохранённой работы не читается; он отложен в "
            "Recovery/ как " +
                skinAside + ", " + blockAside + ".");

  paintRecord("skin", {1, 1}, {1, 0, 0, 1});
  restart();
  std::ifstream in(recovery / skinAside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a picture");
  EXPECT_TRUE(fs::exists(recovery / blockAside));
  EXPECT_EQ(pixel("skin", 1, 1), (Color32{255, 0, 0, 255}));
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

// A file where the recovery folder should be: the work cannot be kept, the screen says so, and the
// painting goes on.
TEST_F(RecoveryTest, ARecoveryFolderThatCannotBeMadeIsShownAndThePaintingGoesOn) {
  restart();  // a new run, before it has made its folder
  fs::remove_all(dataDir.path() / "Recovery");
  std::ofstream(dataDir.path() / "Recovery") << "in the way";
  restart();
  paintRecord("skin", {2, 3}, {1, 0, 0, 1});
  frames(1);
  EXPECT_TRUE(note().IsWarning());
  EXPECT_EQ(note().Shown(),
            Program::FailureMessage(Program::FileAction::KeepWork,
                                    engine::storage::StorageError::Code::NotADirectory));
  EXPECT_EQ(pixel("skin", 2, 3), (Color32{255, 0, 0, 255}));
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

// Two copies of the program paint on one data folder at once; one is killed while it paints, the
// other quits; the copy started after them has every stroke either finished somewhere: the
// newest work on the model, the other in the texture store, named as recovered work.
TEST_F(RecoveryTest, TwoCopiesOnOneFolderKeepEveryFinishedStrokeOfBoth) {
  constexpr int kStrokes = 120;
  // Copy c's stroke i: a texel and a colour of its own.
  auto texel = [](int c, int i) { return engine::Vec2Int{i % 64, 8 + 4 * c + i / 64}; };
  auto colour = [](int c, int i) {
    return Color32{static_cast<std::uint8_t>(100 + 100 * c), static_cast<std::uint8_t>(i), 7, 255};
  };
  int finished[2][2];
  pid_t copies[2];
  std::fflush(nullptr);
  for (int c = 0; c < 2; ++c) {
    ASSERT_EQ(::pipe(finished[c]), 0);
    copies[c] = ::fork();
    ASSERT_GE(copies[c], 0);
    if (copies[c] == 0) {
      ::close(finished[c][0]);
      for (int i = 0;; ++i) {
        // The killed one paints on past its strokes, each on a texel of its own row.
        Color32 rgba = colour(c, i % kStrokes);
        paintRecord("skin", texel(c, i % kStrokes),
                    {rgba.r / 255.0f, rgba.g / 255.0f, rgba.b / 255.0f, 1});
        engine::storage::BackgroundWriter::instance().flush();
        if (i + 1 == kStrokes && ::write(finished[c][1], "f", 1) != 1) ::_exit(2);
        if (i + 1 == kStrokes && c == 1) ::_exit(0);  // quits, as a window closed
      }
    }
    ::close(finished[c][1]);
  }
  for (int c = 0; c < 2; ++c) {
    char done = 0;
    ASSERT_EQ(::read(finished[c][0], &done, 1), 1) << "copy " << c << " did not finish";
    ::close(finished[c][0]);
  }
  ::kill(copies[0], SIGKILL);
  for (pid_t copy : copies) ::waitpid(copy, nullptr, 0);

  restart();
  std::vector<engine::TexturePtr> onDisk{model("skin").GetTexture()};
  std::vector<std::string> recovered;
  for (const fs::path& file : engine::storage::listFiles(dataDir.path() / "Textures", ".png")) {
    recovered.push_back(file.filename().string());
    onDisk.push_back(FileSystem::ReadPicture(file.filename().string()));
  }
  ASSERT_EQ(recovered.size(), 1u) << "the other copy's work";
  EXPECT_TRUE(recovered[0].starts_with("recovered-") && recovered[0].ends_with("_64x64.png"))
      << recovered[0];
  int lost = 0;
  for (int c = 0; c < 2; ++c) {
    for (int i = 0; i < kStrokes; ++i) {
      bool found = false;
      for (const engine::TexturePtr& picture : onDisk) {
        found = found || picture->getPixel32(texel(c, i).x, texel(c, i).y) == colour(c, i);
      }
      lost += !found;
    }
  }
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(note().Shown().english,
            "Unsaved work brought back; more is kept as " + recovered[0] + ".");
  // Nothing is left of the copies that ended but this run's own folder.
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(dataDir.path() / "Recovery"))
    folders += entry.is_directory();
  EXPECT_EQ(folders, 1);
}

}  // namespace
