/*
 * Saves, lists and reads textures through FileSystem in a real temporary directory, then checks
 * the results both through FileSystem and by looking at the folder itself. The fixture first
 * points the storage layer at that directory, since the FileSystem calls take a file name but no
 * folder. Refused or failed calls are told apart by the code of the StorageError they throw, while
 * ReadPicture answers with a null pointer. A single coloured texel marks each picture, so a later
 * read shows which save a file came from.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "files/file_system.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/storage_failure.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::StorageError;
using Code = StorageError::Code;

class TextureStoreTest : public ::testing::Test {
 protected:
  TextureStoreTest() {
    // The members are built before this body runs, so dir already has its path here.
    engine::storage::setDirectories(engine::storage::directoriesUnder(dir.path()));
    log.silence(true);
  }
  // The size must be at least 3, or the texel at (1, 2) falls outside and the write is dropped.
  static engine::Texture picture(int size, engine::Color color) {
    engine::Texture t(size, size);
    t.setPixel(1, 2, color);
    return t;
  }
  fs::path textures() const { return dir.path() / "Textures"; }

  TempDir dir;
  engine::log::Capture log;
};

TEST_F(TextureStoreTest, SavesByNameAndSizeAndListsWhatItSaved) {
  // Nothing here has made the Textures folder: a first listing must come back empty rather than
  // fail, and the folder must exist afterwards.
  EXPECT_TRUE(FileSystem::ListFiles().empty());
  EXPECT_TRUE(fs::is_directory(textures()));

  EXPECT_EQ(FileSystem::SaveFile(picture(64, {1, 0, 0, 1}), "castle"), "castle_64x64.png");
  EXPECT_EQ(FileSystem::SaveFile(picture(16, {0, 1, 0, 1}), "castle"), "castle_16x16.png");
  EXPECT_EQ(FileSystem::SaveFile(picture(64, {0, 0, 1, 1}), ""), "_64x64.png");
  // The order is by name, not by time of saving: '_' sorts before 'c', and "16" before "64",
  // though the 64 was saved first.
  EXPECT_EQ(FileSystem::ListFiles(),
            (std::vector<std::string>{"_64x64.png", "castle_16x16.png", "castle_64x64.png"}));

  engine::TexturePtr castle = FileSystem::ReadPicture("castle_64x64.png");
  ASSERT_TRUE(castle);
  EXPECT_EQ(castle->width(), 64);
  EXPECT_EQ(castle->getPixel32(1, 2), (engine::Color32{255, 0, 0, 255}));
}

TEST_F(TextureStoreTest, ASaveReplacesTheFileWholeAndLeavesNoTemporaryFiles) {
  // Red steps through 0, 37, 74 and so on modulo 255, which deflate packs less tightly than a
  // picture with one coloured texel. If the second save left a tail of the first, the file would
  // be longer than a fresh encoding.
  engine::Texture noisy(64, 64);
  for (int i = 0; i < 64 * 64; ++i)
    noisy.setPixel(i % 64, i / 64, {(i * 37 % 255) / 255.0f, 0.5f, 0, 1});
  FileSystem::SaveFile(noisy, "castle");
  FileSystem::SaveFile(picture(64, {1, 1, 1, 1}), "castle");
  std::vector<std::uint8_t> expected = engine::png::encode(picture(64, {1, 1, 1, 1}));
  EXPECT_EQ(fs::file_size(textures() / "castle_64x64.png"), expected.size());
  // Counts every entry, not just textures, so a temporary file from either save would make it 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(textures()), fs::directory_iterator()), 1);
}

TEST_F(TextureStoreTest, NamesWithSeparatorsAreRefused) {
  // The explicit length 5 keeps the zero byte and the x after it; without it the string would end
  // at "nul", a name with nothing to refuse.
  for (const std::string& name : {std::string("a/b"), std::string("..\\up"),
                                  std::string("../../escape"), std::string("nul\0x", 5)}) {
    EXPECT_EQ(failureOf([&] {
                FileSystem::SaveFile(picture(16, {1, 1, 1, 1}), name);
              }),
              Code::NameRefused)
        << name;
  }
  EXPECT_TRUE(FileSystem::ListFiles().empty());
  // The listing leaves out files that are not textures, so the folder itself is checked for
  // remains too.
  EXPECT_TRUE(fs::is_empty(dir.path() / "Textures"));
}

TEST_F(TextureStoreTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  FileSystem::SaveFile(picture(64, {1, 0, 0, 1}), "castle");
  {
    // The fault is confined to this block, so that the checks after it run on an ordinary disk.
    // Ten bytes hold the 8-byte PNG signature but not the header, so the write runs out part way.
    FaultyDisk full;
    full.roomLeft = 10;
    // Caught by hand because the message is checked as well as the code: it must name the file.
    try {
      FileSystem::SaveFile(picture(64, {0, 1, 0, 1}), "castle");
      ADD_FAILURE() << "the save on a full disk did not fail";
    } catch (const StorageError& error) {
      EXPECT_EQ(error.code(), Code::NoSpace);
      EXPECT_NE(std::string(error.what()).find("castle_64x64.png"), std::string::npos);
    }
  }
  ASSERT_EQ(FileSystem::ListFiles(), std::vector<std::string>{"castle_64x64.png"});
  engine::TexturePtr kept = FileSystem::ReadPicture("castle_64x64.png");
  ASSERT_TRUE(kept);
  // Red is the first save; green would mean that the failed one got through.
  EXPECT_EQ(kept->getPixel32(1, 2), (engine::Color32{255, 0, 0, 255}));
  // A name too long for the file system is a failed write like any other.
  EXPECT_EQ(failureOf([&] {
              FileSystem::SaveFile(picture(16, {1, 1, 1, 1}), std::string(300, 'x'));
            }),
            Code::NameTooLong);
  EXPECT_EQ(FileSystem::ListFiles().size(), 1u);
}

TEST_F(TextureStoreTest, UnreadableFilesAreSkippedAndNamedAndOthersAreNotListed) {
  FileSystem::SaveFile(picture(16, {1, 1, 1, 1}), "good");
  std::ofstream(textures() / "broken.png") << "this is not a PNG";
  std::ofstream(textures() / "notes.txt") << "not a texture";
  fs::create_directory(textures() / "folder.png");
  // Listing goes by extension and kind of entry without decoding: broken.png is listed, the folder
  // named like a picture is not.
  EXPECT_EQ(FileSystem::ListFiles(), (std::vector<std::string>{"broken.png", "good_16x16.png"}));
  EXPECT_TRUE(FileSystem::ReadPicture("good_16x16.png"));
  EXPECT_FALSE(FileSystem::ReadPicture("broken.png"));
  bool named = false;
  for (const auto& line : log.lines())
    named = named || line.text.find("broken.png") != std::string::npos;
  EXPECT_TRUE(named);
}

// A texture file is a few kilobytes: one larger than 1 MiB is refused from its size, unread, even
// when it starts as a picture that reads.
TEST_F(TextureStoreTest, AFileLargerThanOneMebibyteIsRefusedFromItsSize) {
  FileSystem::SaveFile(picture(64, {1, 0, 0, 1}), "big");
  FileSystem::SaveFile(picture(64, {1, 0, 0, 1}), "limit");
  // Growing a file pads it with zeros after a valid picture, so size alone can decide. The limit
  // is inclusive: 1048576 bytes still read, 1048577 do not.
  fs::resize_file(textures() / "big_64x64.png", (1u << 20) + 1);
  fs::resize_file(textures() / "limit_64x64.png", 1u << 20);
  EXPECT_TRUE(FileSystem::ReadPicture("limit_64x64.png")) << "trailing bytes after the picture";
  EXPECT_FALSE(FileSystem::ReadPicture("big_64x64.png"));
  // ReadFile throws the reason that ReadPicture turns into a null pointer.
  EXPECT_EQ(failureOf([] { FileSystem::ReadFile("big_64x64.png"); }), Code::TooLarge);
}

// A typed name never makes a hidden file, nor one whose name reads backwards.
TEST_F(TextureStoreTest, LeadingDotsAndDirectionControlsAreDroppedFromTypedNames) {
  // Only leading dots go, so "castle.v2" keeps its own, and a name of nothing but dots ends up
  // like an empty one. Shown after the override, "gnp.exe" would read as "exe.png". An escape
  // takes exactly four hex digits, so the b, c, e and f after them are plain letters.
  const struct {
    std::string typed;
    std::string stored;
  } cases[] = {
      {".", "_64x64.png"},
      {"..", "_64x64.png"},
      {"...castle", "castle_64x64.png"},
      {"castle.v2", "castle.v2_64x64.png"},
      {"\u202Egnp.exe", "gnp.exe_64x64.png"},                              // right-to-left override
      {"a\u200Eb\u200Fc\u202Ad\u2066e\u2069f\u061C", "abcdef_64x64.png"},  // marks and isolates
      {"Замок", "Замок_64x64.png"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileSystem::SaveFile(picture(64, {1, 0, 0, 1}), c.typed), c.stored) << c.typed;
    EXPECT_TRUE(fs::exists(textures() / c.stored)) << c.typed;
  }
}

}  // namespace
