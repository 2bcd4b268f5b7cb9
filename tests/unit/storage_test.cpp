// The storage layer under faults: each failure carries the code that says why, a failed write
// leaves the old file whole and no temporary file behind, and a finished one is made lasting.
#include "engine/storage/storage.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/log.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/run_lock.h"
#include "program/storage_message.h"
#include "scenes/stored_files.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/storage_failure.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::StorageError;
using Code = StorageError::Code;
using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result, the same as an empty file. The tests compare
// with non-empty contents, so a vanished file still fails them.
Bytes bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sorted because a directory iterator gives entries in no set order. Folders are listed too.
std::vector<std::string> namesIn(const fs::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Tests compare the whole listing of dir, so they rely on it starting empty and on nothing else
// writing there.
class StorageTest : public ::testing::Test {
 protected:
  StorageTest() { log.silence(true); }
  // Takes the bytes by value so that a test can pass a braced list.
  void write(const fs::path& path, Bytes bytes) {
    engine::storage::writeFileReplacing(path, bytes);
  }
  TempDir dir;
  engine::log::Capture log;
};

TEST_F(StorageTest, EachFailureSaysWhyByItsCode) {
  const fs::path file = dir.path() / "a.bin";
  // This content is the reference: after each case below it must still be exactly one byte, 1.
  write(file, {1});
  fs::create_directory(dir.path() / "folder.bin");
  // The calls hold references to the test's locals and run later, in the loop, so those locals
  // must outlive the table.
  struct Case {
    const char* what;
    std::function<void()> call;
    Code code;
  };
  // Each FaultyDisk is local to its call, so a fault ends with the case that set it up and the
  // check that follows reads the file without it.
  const Case cases[] = {
      {"a full disk",
       [&] {
         FaultyDisk disk;
         disk.roomLeft = 0;
         write(file, {2, 3});
       },
       Code::NoSpace},
      {"a quota reached",
       [&] {
         FaultyDisk disk;
         // The error comes at the flush, after the bytes were taken, and must still reach the
         // caller as the reason. A quota counts as lack of space.
         disk.syncFails = EDQUOT;
         write(file, {2, 3});
       },
       Code::NoSpace},
      {"no permission",
       [&] {
         FaultyDisk disk;
         disk.createFails = EACCES;
         write(file, {2});
       },
       Code::NoPermission},
      {"a read-only disk",
       [&] {
         FaultyDisk disk;
         // By the time the rename fails the temporary file is complete, so this case also needs
         // the clean-up that the listing at the end checks.
         disk.renameFails = EROFS;
         write(file, {2});
       },
       Code::NoPermission},
      {"a file where the folder should be", [&] { write(file / "inner.bin", {2}); },
       Code::NotADirectory},
      {"a file where a folder is made", [&] { engine::storage::ensureDirectory(file); },
       Code::NotADirectory},
      {"a folder where the file should be", [&] { write(dir.path() / "folder.bin", {2}); },
       Code::IsADirectory},
      {"a name too long", [&] { write(dir.path() / std::string(300, 'n'), {2}); },
       Code::NameTooLong},
      {"a file that is not there",
       [&] { engine::storage::readFile(dir.path() / "missing.bin", 10); }, Code::NotFound},
      {"a delete of a file that is not there",
       [&] { engine::storage::removeFile(dir.path() / "missing.bin"); }, Code::NotFound},
      {"a file larger than asked for",
       [&] {
         // This write succeeds and puts big.bin in the final listing. Its 11 bytes are one more
         // than the read allows.
         write(dir.path() / "big.bin", Bytes(11));
         engine::storage::readFile(dir.path() / "big.bin", 10);
       },
       Code::TooLarge},
      {"a listing of a file", [&] { engine::storage::listFiles(file, ".bin"); },
       Code::NotADirectory},
  };
  for (const Case& c : cases) {
    // A call that does not fail has no code to give, so it fails the comparison as well.
    EXPECT_EQ(failureOf(c.call), c.code) << c.what;
    EXPECT_EQ(bytesOf(file), Bytes{1}) << c.what << ": the file that was there changed";
  }
  EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.bin", "big.bin", "folder.bin"}))
      << "a failed write left a temporary file";
}

// Each step of a replacing write can fail; none may leave a partial file under the name.
TEST_F(StorageTest, AWriteFailingAtAnyStepKeepsTheOldFileAndLeavesNothingBehind) {
  const fs::path file = dir.path() / "a.bin";
  write(file, {1, 2, 3});
  // Room for 2 of the 5 bytes stops the write part way, room for none stops it at the start, and a
  // failed rename comes after all the bytes are written.
  const std::function<void(FaultyDisk&)> faults[] = {
      [](FaultyDisk& d) { d.roomLeft = 0; },      [](FaultyDisk& d) { d.roomLeft = 2; },
      [](FaultyDisk& d) { d.syncFails = EIO; },   [](FaultyDisk& d) { d.renameFails = EXDEV; },
      [](FaultyDisk& d) { d.createFails = EIO; },
  };
  for (std::size_t i = 0; i < std::size(faults); ++i) {
    // A new disk for each round, so that faults do not add up.
    FaultyDisk disk;
    faults[i](disk);
    // Any failure will do here; which code belongs to which cause is the previous test's matter.
    EXPECT_TRUE(failureOf([&] { write(file, {9, 9, 9, 9, 9}); }).has_value()) << "fault " << i;
    EXPECT_EQ(bytesOf(file), (Bytes{1, 2, 3})) << "fault " << i;
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a.bin"}) << "fault " << i;
  }
}

TEST_F(StorageTest, AFinishedWriteIsFlushedThenRenamedAndItsDirectoryFlushedAfter) {
  FaultyDisk disk;
  disk.pieceBytes = 2;  // three writes for five bytes
  const fs::path file = dir.path() / "a.bin";
  write(file, {1, 2, 3, 4, 5});
  // One create, three writes (2 + 2 + 1 bytes), sync, close, rename and the directory's sync. This
  // has to be an ASSERT because the lines below index into the list.
  ASSERT_EQ(disk.calls.size(), 8u);
  // Only the beginning is compared, since the rest of the temporary name varies. The temporary
  // file stands beside its target, which keeps the rename within one directory.
  EXPECT_TRUE(disk.calls[0].starts_with("create " + file.string() + ".tmp-")) << disk.calls[0];
  // The order is the point. Renaming before the sync could, after a crash, leave the name on
  // contents that never reached the disk; the directory's sync makes the rename itself last.
  EXPECT_EQ(std::vector<std::string>(disk.calls.begin() + 1, disk.calls.end()),
            (std::vector<std::string>{"write", "write", "write", "sync", "close",
                                      "rename " + file.string(),
                                      "sync directory " + dir.path().string()}));
  EXPECT_EQ(bytesOf(file), (Bytes{1, 2, 3, 4, 5}));
}

// Saving over a link writes the file it leads to and leaves the link; a private file stays private.
TEST_F(StorageTest, AReplacedFileKeepsItsLinkAndItsPermissions) {
  fs::create_directory(dir.path() / "kept");
  const fs::path target = dir.path() / "kept" / "skin.png";
  const fs::path link = dir.path() / "current.png";
  write(target, {1});
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(fs::path("kept") / "skin.png", link);
  write(link, {2, 3});
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(bytesOf(target), (Bytes{2, 3}));
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(namesIn(dir.path() / "kept"), std::vector<std::string>{"skin.png"});
}

std::string numbered(int n) { return "p-" + std::to_string(n) + ".bin"; }

// A new numbered file takes the first name that nothing holds, whole or not at all, on a file
// system with links and on one without.
TEST_F(StorageTest, ANewFileTakesTheFirstFreeNameAndNeverAnotherFilesName) {
  for (int noLinks : {0, EPERM}) {
    SCOPED_TRACE(noLinks ? "without links" : "with links");
    TempDir here;
    write(here.path() / "p-1.bin", {1});
    fs::create_directory(here.path() / "p-2.bin");
    fs::create_symlink(here.path() / "nowhere", here.path() / "p-3.bin");  // dangling
    FaultyDisk disk;
    disk.linkFails = noLinks;
    EXPECT_EQ(engine::storage::writeNewFile(here.path(), numbered, 1, 9, Bytes{7, 7}), "p-4.bin");
    EXPECT_EQ(bytesOf(here.path() / "p-4.bin"), (Bytes{7, 7}));
    EXPECT_EQ(bytesOf(here.path() / "p-1.bin"), (Bytes{1}));
    EXPECT_EQ(engine::storage::writeNewFile(here.path(), numbered, 1, 4, Bytes{8}), std::nullopt)
        << "every name is taken";
    EXPECT_EQ(engine::storage::writeNewFile(here.path(), numbered, 4, 9, Bytes{9}), "p-5.bin");
    EXPECT_EQ(namesIn(here.path()),
              (std::vector<std::string>{"p-1.bin", "p-2.bin", "p-3.bin", "p-4.bin", "p-5.bin"}))
        << "no temporary file is left";
  }
  FaultyDisk full;
  full.roomLeft = 1;
  EXPECT_EQ(failureOf([&] {
              engine::storage::writeNewFile(dir.path(), numbered, 1, 9, Bytes{1, 2, 3});
            }),
            Code::NoSpace);
  EXPECT_TRUE(namesIn(dir.path()).empty());
}

// Two processes writing at once, each numbering from the count of files it sees, as a palette
// save does: every file is kept under a name of its own.
TEST_F(StorageTest, TwoProcessesWritingNumberedFilesAtOnceLoseNone) {
  constexpr int kEach = 150;
  std::fflush(nullptr);
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      for (int i = 0; i < kEach; ++i) {
        int first = static_cast<int>(engine::storage::listFiles(dir.path(), ".bin").size()) + 3;
        Bytes bytes{static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(i)};
        if (!engine::storage::writeNewFile(dir.path(), numbered, first, 100000, bytes)) ::_exit(1);
      }
      ::_exit(0);
    }
  }
  for (pid_t writer : writers) {
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<Bytes> kept;
  for (const fs::path& file : engine::storage::listFiles(dir.path(), ".bin"))
    kept.insert(bytesOf(file));
  EXPECT_EQ(kept.size(), 2u * kEach);
  EXPECT_EQ(namesIn(dir.path()).size(), 2u * kEach) << "nothing else is left";
}

// A process number that no process has now: a child that has ended and been reaped.
pid_t anEndedProcess() {
  pid_t child = ::fork();
  // _exit skips the exit handlers and the flushing of stdio buffers copied from the parent, which
  // could otherwise print the parent's pending output twice.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Without the wait above, the child would stay a zombie and its number would still count as an
  // existing process.
  return child;
}

TEST_F(StorageTest, LeftoversOfEndedWritersAndOldOnesAreRemovedAndOthersKept) {
  // Leftover names carry the number of the process that wrote them, so the test needs one number
  // of each kind: ended, running elsewhere, and its own.
  const std::string ended = std::to_string(anEndedProcess());
  const std::string running = std::to_string(::getppid());  // the test's parent runs on
  const std::string self = std::to_string(::getpid());
  struct Case {
    std::string name;
    bool old;
    bool removed;
  };
  // A file goes only when its name ends in ".tmp-", a process number, a dash and a number, and
  // either that process has ended or the file is older than the limit. Age alone does not condemn
  // a file whose name has another form, as the last three cases show.
  const Case cases[] = {
      {"castle_64x64.png.tmp-" + ended + "-123456", false, true},
      {"3.pl.tmp-" + ended + "-7", false, true},
      {"castle_64x64.png.tmp-" + running + "-42", false, false},  // another copy writing now
      {"castle_64x64.png.tmp-" + running + "-43", true, true},    // a writer that stopped long ago
      {"options.opt.tmp-" + self + "-1", false, false},
      {"castle_64x64.png", true, false},
      {"notes.tmp-" + ended, true, false},  // not one of ours: no number after the process
      {"tmp-" + ended + "-1x", true, false},
  };
  for (const Case& c : cases) {
    std::ofstream(dir.path() / c.name) << "partial";
    // 20 minutes is past the limit of 10 used below; the other files keep the present time.
    if (c.old)
      fs::last_write_time(dir.path() / c.name,
                          fs::file_time_type::clock::now() - std::chrono::minutes(20));
  }
  int removed = engine::storage::removeLeftoverTemporaryFiles(dir.path(), std::chrono::minutes(10));
  int expectedRemoved = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(fs::exists(dir.path() / c.name), !c.removed) << c.name;
    expectedRemoved += c.removed;
  }
  // The returned count must match the files that went, three in this table.
  EXPECT_EQ(removed, expectedRemoved);
  // A directory that is not there has nothing left over.
  EXPECT_EQ(
      engine::storage::removeLeftoverTemporaryFiles(dir.path() / "none", std::chrono::minutes(10)),
      0);
}

// A copy starting now makes its folder and then marks it; another copy may take the empty folder
// for one that ended, and remove it, in between. The first then finds it gone: not its own, and
// no failure, so that it makes another.
TEST_F(StorageTest, AFolderGoneBeforeItIsMarkedIsNotTakenAndFailsNothing) {
  fs::path folder = dir.path() / "run-1";
  fs::create_directory(folder);
  ASSERT_TRUE(engine::storage::holdWhileRunning(folder));
  EXPECT_TRUE(engine::storage::heldByARunningCopy(folder));
  engine::storage::letGo(folder);

  fs::remove_all(folder);
  bool held = true;
  EXPECT_NO_THROW(held = engine::storage::holdWhileRunning(folder));
  EXPECT_FALSE(held);
  EXPECT_FALSE(engine::storage::heldByARunningCopy(folder));
}

TEST(FailureMessage, SaysWhatDidNotHappenAndWhyInBothLanguages) {
  EXPECT_EQ(Program::FailureMessage(Program::FileAction::SaveTexture, Code::NoSpace),
            (Program::Message{"Не сохранено: диск заполнен.", "Not saved: the disk is full."}));
  EXPECT_EQ(Program::FailureMessage(Program::FileAction::SavePalette, Code::NotADirectory),
            (Program::Message{"Палитра не сохранена: на месте папки лежит файл.",
                              "The palette was not saved: a file stands where the folder should "
                              "be."}));
  // Every reason reads differently, so the user can tell them apart.
  std::set<std::string> russian, english;
  // A set drops equal strings, so its size reaches the number of codes only if no two texts are
  // the same. A code added to the enum is covered only once it is listed here.
  const Code codes[] = {Code::NoSpace,      Code::NoPermission, Code::NotADirectory,
                        Code::IsADirectory, Code::NameRefused,  Code::NameTooLong,
                        Code::NotFound,     Code::TooLarge,     Code::Damaged,
                        Code::Other};
  for (Code code : codes) {
    Program::Message m = Program::FailureMessage(Program::FileAction::DeletePalette, code);
    russian.insert(m.russian);
    english.insert(m.english);
  }
  EXPECT_EQ(russian.size(), std::size(codes));
  EXPECT_EQ(english.size(), std::size(codes));
}

TEST_F(StorageTest, TheBackgroundWriterWritesTheNewestBytesOfAPathAndReportsFailures) {
  // The writer is one shared instance, so a failure left untaken by a test would show up in a
  // later one.
  auto& writer = engine::storage::BackgroundWriter::instance();
  const fs::path file = dir.path() / "kept.bin";
  int renames = 0;
  {
    // The disk must outlive the writes that go through it, so the flush comes inside this block.
    // Its list of calls is also read only after the flush, when the writer has finished with it.
    FaultyDisk slow;
    slow.pieceBytes = 1;
    slow.pause = std::chrono::milliseconds(20);  // the first may still be being written...
    writer.write(file, [] { return Bytes{1, 1}; });
    // Gives the writer time to begin the first write, yet is shorter than the disk's pause, so the
    // later two are meant to arrive while it is busy.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    writer.write(file, [] { return Bytes{2, 2}; });  // ...while these two wait: the newer
    writer.write(file, [] { return Bytes{3, 3}; });  // takes the older's place
    writer.flush();
    EXPECT_EQ(bytesOf(file), (Bytes{3, 3}));
    // Each finished replacement has one rename, so this counts how many of the three writes
    // reached the disk.
    for (const std::string& call : slow.calls) renames += call.starts_with("rename");
  }
  // Either 1 or 2 is accepted, because the first write may itself be replaced if the writer has
  // not started on it in time.
  EXPECT_LT(renames, 3) << "a write that waited was not replaced by the newer one";
  EXPECT_TRUE(writer.takeFailures().empty());

  FaultyDisk refusing;
  refusing.createFails = EACCES;
  // The failure happens on the writer's side and does not come out of this call; it is kept until
  // takeFailures hands it over.
  writer.write(file, [] { return Bytes{4}; });
  writer.flush();
  std::vector<StorageError> failures = writer.takeFailures();
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].code(), Code::NoPermission);
  EXPECT_TRUE(writer.takeFailures().empty()) << "each failure is reported once";
  EXPECT_EQ(bytesOf(file), (Bytes{3, 3}));
}

// At start the program looks for leftovers in each folder it writes to.
TEST_F(StorageTest, TheProgramRemovesLeftoversFromEachOfItsFoldersAtStart) {
  // Must come before removeUnfinishedWrites, so that the clean-up looks in the test's directory.
  engine::storage::setDirectories(engine::storage::directoriesUnder(dir.path()));
  const std::string ended = std::to_string(anEndedProcess());
  const std::vector<std::string> leftovers{
      "Textures/castle_64x64.png.tmp-" + ended + "-1", "Palitres/3.pl.tmp-" + ended + "-2",
      "Recovery/skin.png.tmp-" + ended + "-3", "options.opt.tmp-" + ended + "-4"};
  for (const std::string& name : leftovers) {
    // Makes the folder if needed and does nothing if it exists, as for options.opt, which lies in
    // the root itself.
    fs::create_directories((dir.path() / name).parent_path());
    std::ofstream(dir.path() / name) << "partial";
  }
  // The finished file shares its base name with a leftover, so removing by the base name alone
  // would lose it.
  std::ofstream(dir.path() / "Textures" / "castle_64x64.png") << "kept";
  scenes::removeUnfinishedWrites();
  for (const std::string& name : leftovers) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
  EXPECT_TRUE(fs::exists(dir.path() / "Textures" / "castle_64x64.png"));
}

}  // namespace
