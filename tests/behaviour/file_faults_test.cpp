// The program's files when writing them goes wrong: a disk that fills part-way, a process killed in
// the middle of saving, a directory it may not write to, a name the file system refuses. Each time
// the files already stored stay whole, the program carries on, and the log says what failed.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <thread>

#include "engine/graphics/png.h"
#include "files/file_system.h"
#include "files/save_panel.h"
#include "options/filers_option.h"
#include "options/question.h"
#include "palettes/menu_paltira.h"
#include "palettes/palitra_file.h"
#include "program/scene_index.h"
#include "program/storage_message.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/storage_failure.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Code = engine::storage::StorageError::Code;
using Program::FileAction;
using Program::UI::Notice;

Bytes bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every regular file under a directory with its bytes, by path relative to it.
using Files = std::map<std::string, Bytes>;
Files filesUnder(const fs::path& root) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] = bytesOf(entry.path());
  }
  return files;
}

// What differs between two listings, one file a line; empty when nothing does.
std::string changes(const Files& before, const Files& after) {
  std::string out;
  for (const auto& [name, bytes] : before) {
    auto now = after.find(name);
    if (now == after.end())
      out += "gone: " + name + "\n";
    else if (now->second != bytes)
      out += "changed: " + name + "\n";
  }
  for (const auto& [name, bytes] : after) {
    if (!before.contains(name)) out += "new: " + name + "\n";
  }
  return out;
}

class FileFaultsTest : public EditorTest {
 public:
  // The three kinds of file, each saved as a person saves it.
  void saveTexture(const std::string& name) {
    if (!savePanel().IsOpen()) {
      closePanels();
      click("SaveFile");
    }
    savePanel().inputField->setText(name);
    click("SaveButton");
    // A file of that name is there from an earlier save: replace it, as asked.
    if (Program::UI::Question::Required().IsAsking()) click("QuestionYes");
    // A save also keeps, in the background, the picture as saved beside the unsaved work.
    engine::storage::BackgroundWriter::instance().flush();
  }
  void savePalette() {
    if (!Program::UI::MenuPaltira::Singleton()->IsOpen()) {
      closePanels();
      click("OpenPalitras");
    }
    click("PaletteSave");
  }
  // The main menu keeps the settings and writes them when the user leaves it; switching the
  // language changes what it writes.
  void saveOptions() {
    closePanels();
    click("LoadMenu");
    ASSERT_EQ(runtime.scene()->buildIndex(), Program::kMainMenuScene);
    frames(1);
    click("LanguageSwitchButton");
    click("EditorButton");
    ASSERT_EQ(runtime.scene()->buildIndex(), Program::kEditorScene);
    frames(1);
  }

  void closePanels() {
    for (auto* panel : runtime.scene()->componentsOfType<Program::UI::CenterPanel>()) {
      if (panel->IsOpen()) panel->ClosePanel();
    }
  }
  Program::UI::SavePanel& savePanel() {
    return *runtime.scene()->componentsOfType<Program::UI::SavePanel>().front();
  }
  void paint(int x, int y, engine::Color color) { model("skin").UpdateTexture({{x, y}}, {color}); }
  Notice& paletteNotice() { return *Program::UI::MenuPaltira::Singleton()->notice; }

  bool loggedError(const std::string& part) const {
    for (const auto& line : log.lines()) {
      if (line.level == engine::log::Level::Error && line.text.find(part) != std::string::npos)
        return true;
    }
    return false;
  }
  std::string logText() const {
    std::string text;
    for (const auto& line : log.lines()) text += line.text + "\n";
    return text;
  }
};

struct FileKind {
  const char* name;
  std::function<void(FileFaultsTest&)> save;
  const char* directory;  // within the data directory
  // A part of the log line that names the file (or its directory, for a palette's new number).
  const char* namedAs;
  // The panel the user saves it in, which says what failed; the options have none.
  std::function<Notice*(FileFaultsTest&)> notice;
  FileAction action;
};

const FileKind kKinds[] = {
    {"texture", [](FileFaultsTest& t) { t.saveTexture("castle"); }, "Textures", "castle_64x64.png",
     [](FileFaultsTest& t) { return t.savePanel().notice; }, FileAction::SaveTexture},
    {"palette", [](FileFaultsTest& t) { t.savePalette(); }, "Palitres", "Palitres/",
     [](FileFaultsTest& t) { return &t.paletteNotice(); }, FileAction::SavePalette},
    {"options", [](FileFaultsTest& t) { t.saveOptions(); }, "", "options.opt",
     [](FileFaultsTest&) { return nullptr; }, FileAction::SaveTexture},
};

// The panel of the kind of file is open and says that the save failed, and why.
void expectFailureShown(FileFaultsTest& t, const FileKind& kind, Code why) {
  Notice* notice = kind.notice(t);
  if (notice == nullptr) return;
  EXPECT_TRUE(notice->IsWarning());
  EXPECT_EQ(notice->Shown(), Program::FailureMessage(kind.action, why));
}

TEST_F(FileFaultsTest, AWriteThatFailsPartWayKeepsEveryStoredFileAndTheNextSaveWorks) {
  for (const FileKind& kind : kKinds) {
    for (long long budget : {0, 1, 100}) {
      SCOPED_TRACE(std::string(kind.name) + ", the disk full after " + std::to_string(budget) +
                   " bytes");
      paint(1, 1, {1, 0, 0, 1});
      kind.save(*this);
      const auto before = filesUnder(dataDir.path());
      log.clear();

      paint(1, 1, {0, 0, 1, 1});
      {
        FaultyDisk full;
        full.roomLeft = budget;
        kind.save(*this);
      }

      EXPECT_EQ(changes(before, filesUnder(dataDir.path())), "");
      EXPECT_TRUE(loggedError(kind.namedAs)) << logText();
      expectFailureShown(*this, kind, Code::NoSpace);
      kind.save(*this);
      EXPECT_NE(changes(before, filesUnder(dataDir.path())), "")
          << "the program no longer saves after the failure";
      if (Notice* notice = kind.notice(*this)) {
        EXPECT_FALSE(notice->IsWarning());
      }
    }
  }
}

// The file system refuses the name: too long for it, or a directory of that name in the way.
TEST_F(FileFaultsTest, ANameTheFileSystemRefusesIsShownAndChangesNothing) {
  saveTexture("castle");
  fs::create_directory(dataDir.path() / "Textures" / "tower_64x64.png");
  const auto before = filesUnder(dataDir.path());
  // The save panel takes 40 characters, too few to reach the limit: the store gets it directly.
  EXPECT_EQ(failureOf([] {
              FileSystem::SaveFile(*app::findModel("skin").GetTexture(), std::string(300, 'n'));
            }),
            Code::NameTooLong);
  saveTexture("tower");
  EXPECT_TRUE(loggedError("tower_64x64.png")) << logText();
  expectFailureShown(*this, kKinds[0], Code::IsADirectory);
  EXPECT_EQ(changes(before, filesUnder(dataDir.path())), "");
  saveTexture("keep");
  EXPECT_TRUE(savePanel().IsOpen());
  EXPECT_TRUE(fs::exists(dataDir.path() / "Textures" / "keep_64x64.png"));
}

// Runs the body in a child process that may not write where the test forbids it: as an ordinary
// user the permissions already say so; as root (who writes anywhere) the child first becomes the
// user "nobody", to whom the data directory is handed. Returns the child's failures as a message.
std::string inAChildThatObeysPermissions(const fs::path& dataDir,
                                         const std::function<void()>& body) {
  constexpr uid_t kNobody = 65534;
  if (::geteuid() == 0) {
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0)
        return "cannot hand the files to nobody";
    }
    if (::chown(dataDir.c_str(), kNobody, kNobody) != 0) return "cannot hand the files to nobody";
  }
  std::fflush(nullptr);  // or the child would print the parent's pending output again
  pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
    bool threw = false;
    try {
      body();
    } catch (const std::exception& e) {
      std::printf("the child threw: %s\n", e.what());
      threw = true;
    }
    std::fflush(nullptr);
    // Never back into the test runner: the child would run the remaining tests a second time.
    ::_exit(threw || ::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return "skip: cannot become nobody";
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "the child failed (its failures are above)";
  return "";
}

TEST_F(FileFaultsTest, AReadOnlyDirectoryRefusesTheSaveAndTheProgramCarriesOn) {
  for (const FileKind& kind : kKinds) kind.save(*this);
  std::string failure = inAChildThatObeysPermissions(dataDir.path(), [this] {
    for (const FileKind& kind : kKinds) {
      SCOPED_TRACE(kind.name);
      fs::path directory = dataDir.path() / kind.directory;
      fs::permissions(directory,
                      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                      fs::perm_options::remove);
      ASSERT_NE(::access(directory.c_str(), W_OK), 0) << "the directory is still writable";
      const auto before = filesUnder(dataDir.path());
      log.clear();
      kind.save(*this);
      EXPECT_EQ(changes(before, filesUnder(dataDir.path())), "");
      EXPECT_TRUE(loggedError(kind.namedAs)) << logText();
      expectFailureShown(*this, kind, Code::NoPermission);
      fs::permissions(directory, fs::perms::owner_write, fs::perm_options::add);
      paint(1, 1, {0, 1, 0, 1});
      kind.save(*this);
      EXPECT_NE(changes(before, filesUnder(dataDir.path())), "");
    }
  });
  if (failure.starts_with("skip")) GTEST_SKIP() << failure;
  EXPECT_EQ(failure, "");
}

TEST_F(FileFaultsTest, APaletteDeleteTheDirectoryRefusesIsShownAndKeepsTheFile) {
  savePalette();
  const fs::path saved = dataDir.path() / "Palitres" / "3.pl";
  ASSERT_TRUE(fs::exists(saved));
  std::string failure = inAChildThatObeysPermissions(dataDir.path(), [this, &saved] {
    fs::permissions(saved.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    click("PaletteDelete");  // asks
    click("PaletteDelete");  // deletes
    EXPECT_TRUE(fs::exists(saved));
    EXPECT_TRUE(Program::UI::MenuPaltira::Singleton()->IsOpen());
    EXPECT_EQ(paletteNotice().Shown(),
              Program::FailureMessage(FileAction::DeletePalette, Code::NoPermission));
    fs::permissions(saved.parent_path(), fs::perms::owner_write, fs::perm_options::add);
    click("PaletteDelete");
    click("PaletteDelete");
    EXPECT_FALSE(fs::exists(saved));
    EXPECT_FALSE(paletteNotice().IsWarning());
  });
  if (failure.starts_with("skip")) GTEST_SKIP() << failure;
  EXPECT_EQ(failure, "");
}

// A child saves all three kinds of file in a loop and is killed at random moments; after each kill
// every file is whole, and no temporary file left behind shows up as a texture.
TEST_F(FileFaultsTest, AProcessKilledWhileSavingLeavesOnlyWholeFiles) {
  std::mt19937 random(20240611);
  const fs::path textures = dataDir.path() / "Textures";
  for (int kill = 0; kill < 30; ++kill) {
    // A pipe per child, whose write end only the child holds: a child that dies before its first
    // round ends the parent's read instead of leaving it waiting for ever.
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(started[0]);
      // Slow writes, so that most kills land inside one.
      FaultyDisk slow;
      slow.pieceBytes = 64;
      slow.pause = std::chrono::microseconds(200);
      try {
        for (int round = 0;; ++round) {
          paint(round % 64, 0, {(round % 255) / 255.0f, 0, 0, 1});
          saveTexture("castle");
          savePalette();
          click("PaletteDelete");
          saveOptions();
          if (round == 0 && ::write(started[1], "s", 1) != 1) ::_exit(2);
        }
      } catch (...) {
      }
      ::_exit(2);  // never back into the test runner
    }
    ::close(started[1]);
    char signal = 0;
    const ssize_t got = ::read(started[0], &signal, 1);
    ::close(started[0]);
    ASSERT_EQ(got, 1) << "the child did not get through a round of saves";
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

    SCOPED_TRACE("after kill " + std::to_string(kill));
    for (const auto& entry : fs::directory_iterator(textures)) {
      std::string name = entry.path().filename().string();
      if (!name.ends_with(".png")) continue;
      engine::Texture decoded(1, 1);
      std::string problem;
      EXPECT_TRUE(engine::png::decodeInto(bytesOf(entry.path()), decoded, &problem))
          << name << ": " << problem;
      EXPECT_EQ(decoded.width(), 64) << name;
    }
    for (const std::string& name : FileSystem::ListFiles()) EXPECT_EQ(name, "castle_64x64.png");
    for (const auto& file : engine::storage::listFiles(dataDir.path() / "Palitres", ".pl")) {
      EXPECT_NO_THROW(PalitraFile::Read(bytesOf(file))) << file;
    }
    if (fs::exists(dataDir.path() / "options.opt")) {
      EXPECT_NO_THROW(
          Program::Option::FilersOption::Decode(bytesOf(dataDir.path() / "options.opt")));
    }
  }
  EXPECT_FALSE(FileSystem::ListFiles().empty());
}

}  // namespace
