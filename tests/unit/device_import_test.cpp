/*
 * Follows picked files on their way into the texture store: a device's file name is cut down to a
 * stored name, the bytes are checked and decoded, and an accepted picture lands under a name that
 * carries its size. The import fixture aims the storage layer at a temporary directory and
 * captures the log, so what was stored and what was reported can both be checked after a refusal.
 * The last test leaves pictures out and counts the change reports that the storage layer sends to
 * its listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "files/file_system.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::storage::PickedFile;
using Code = engine::storage::StorageError::Code;

TEST(NameFromDeviceFile, KeepsWhatIsSafeAndDropsTheRest) {
  struct Case {
    std::string device;
    std::string stored;
  };
  // Just the last size suffix goes, so castle_64x64_16x16.png keeps its _64x64. A name with
  // nothing left after the cuts becomes "picture": "...png" is only dots once its extension is
  // gone.
  const Case cases[] = {
      {"castle.png", "castle"},
      {"castle.PNG", "castle"},
      {"castle_64x64.png", "castle"},  // one of our own files comes back under its name
      {"castle_64x64_16x16.png", "castle_64x64"},
      {"castle_64xa.png", "castle_64xa"},  // not a size suffix
      {"photos/holiday/castle.png", "castle"},
      {"C:\\Users\\me\\castle.png", "castle"},
      {"../../etc/passwd", "passwd"},
      {"a:b*c?d\"e<f>g|h.png", "abcdefgh"},
      {"tab\there\x01.png", "tabhere"},
      {"bad\xff\xfe utf8.png", "bad utf8"},
      {"Замок.png", "Замок"},
      {"  ..hidden. .png", "hidden"},
      {"...png", "picture"},
      {"", "picture"},
      {std::string(60, 'x') + ".png", std::string(40, 'x')},
      {std::string(50, 'x') + "Ж.png", std::string(40, 'x')},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileSystem::NameFromDeviceFile(c.device), c.stored) << c.device;
  // Forty characters, not forty bytes, and never half a character.
  EXPECT_EQ(FileSystem::NameFromDeviceFile(std::string("Ж") + std::string(20, 'x') +
                                           "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"),
            std::string("Ж") + std::string(20, 'x') + "ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ");
}

class ImportTest : public ::testing::Test {
 protected:
  // The directories must be set before the first FileSystem call of a test. Silencing the log does
  // not stop the capture from collecting lines, which the refusal test counts.
  ImportTest() {
    engine::storage::setDirectories(engine::storage::directoriesUnder(dir.path()));
    log.silence(true);
  }
  // Colours just the pixel at (0, 0), which is enough to recognise the picture after a round trip.
  static std::vector<std::uint8_t> png(int width, int height, engine::Color color = {1, 0, 0, 1}) {
    engine::Texture t(width, height);
    t.setPixel(0, 0, color);
    return engine::png::encode(t);
  }
  // Reads the directory itself instead of asking ListFiles, so any leftover of a failed import
  // would show up as well.
  std::vector<std::string> stored() {
    std::vector<std::string> names;
    // A refused import may never have created the directory, and iterating over a missing one
    // would throw.
    if (!fs::exists(dir.path() / "Textures")) return names;
    for (const auto& entry : fs::directory_iterator(dir.path() / "Textures"))
      names.push_back(entry.path().filename());
    // A directory iterator gives its entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  engine::log::Capture log;
};

TEST_F(ImportTest, APngWithinTheLimitsIsStoredDecodedAndListed) {
  std::vector<std::uint8_t> bytes = png(16, 16, {0, 1, 0, 1});
  ImportResult result = FileSystem::ImportFile({"leaf.png", bytes});
  ASSERT_TRUE(result.stored) << result.message;
  EXPECT_EQ(result.fileName, "leaf_16x16.png");
  EXPECT_EQ(FileSystem::ListFiles(), std::vector<std::string>{"leaf_16x16.png"});
  engine::TexturePtr stored = FileSystem::ReadPicture("leaf_16x16.png");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->getPixel32(0, 0), (engine::Color32{0, 255, 0, 255}));
  // The file on disk must match the picked bytes exactly, not just decode to the same picture.
  EXPECT_EQ(FileSystem::ReadFile("leaf_16x16.png"), bytes);
}

TEST_F(ImportTest, ATakenNameGetsANumberSoNothingStoredIsReplaced) {
  FileSystem::SaveFile(engine::Texture(64, 64), "castle");
  std::vector<std::uint8_t> before = FileSystem::ReadFile("castle_64x64.png");
  // The picked name loses its suffix and becomes castle; at 64 x 64 that name is taken, so the
  // number goes in before the size.
  EXPECT_EQ(FileSystem::ImportFile({"castle_64x64.png", png(64, 64)}).fileName,
            "castle-2_64x64.png");
  // Both castle and castle-2 are taken at this size by now, which leaves castle-3.
  EXPECT_EQ(FileSystem::ImportFile({"castle.png", png(64, 64)}).fileName, "castle-3_64x64.png");
  // The size is part of the stored name, so a 16 x 16 castle collides with none of the 64 x 64
  // ones.
  EXPECT_EQ(FileSystem::ImportFile({"castle.png", png(16, 16)}).fileName, "castle_16x16.png");
  EXPECT_EQ(FileSystem::ReadFile("castle_64x64.png"), before);
}

TEST_F(ImportTest, WhatIsNotAPictureOfOursIsRefusedWithAReasonAndStoresNothing) {
  struct Case {
    const char* what;
    PickedFile file;
    Code failure;
  };
  std::vector<std::uint8_t> truncated = png(16, 16);
  truncated.resize(truncated.size() / 2);
  // A width of 65 is one more than the 64 accepted above. The oversized file is all zeros and no
  // PNG, so expecting TooLarge for it also pins the order: the byte count is checked before the
  // content. Likewise the two entries with flags hold no bytes, yet must not be reported as
  // Damaged.
  const Case cases[] = {
      {"text", {"notes.png", {'h', 'i'}}, Code::Damaged},
      {"a cut file", {"cut.png", truncated}, Code::Damaged},
      {"nothing", {"empty.png", {}}, Code::Damaged},
      {"too wide", {"wide.png", png(65, 16)}, Code::TooLarge},
      {"too high", {"high.png", png(16, 128)}, Code::TooLarge},
      {"too many bytes",
       {"big.png", std::vector<std::uint8_t>(FileSystem::MaxImportBytes + 1)},
       Code::TooLarge},
      {"too large to read", {"huge.png", {}, true}, Code::TooLarge},
      {"not read by the device", {"gone.png", {}, false, true}, Code::Other},
      // A header alone that promises 16384 x 16384: refused before anything is decoded.
      {"a huge promise",
       {"promise.png", {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00,
                        0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00,
                        0x40, 0x00, 0x08, 0x06, 0x00, 0x00, 0x00, 0xa9, 0xc8, 0x10, 0x84}},
       Code::TooLarge},
  };
  for (const Case& c : cases) {
    // Each case must log exactly one error, so lines from the case before have to go first.
    log.clear();
    ImportResult result = FileSystem::ImportFile(c.file);
    EXPECT_FALSE(result.stored) << c.what;
    EXPECT_NE(result.message.find(c.file.name), std::string::npos)
        << c.what << ": " << result.message;
    EXPECT_EQ(result.failure, c.failure) << c.what << ": " << result.message;
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_EQ(log.lines()[0].level, engine::log::Level::Error) << c.what;
  }
  // The device's name is outside input too: messages show only its printable characters.
  ImportResult result = FileSystem::ImportFile({"two\nlines\x1b[31m.png", {'x'}});
  EXPECT_EQ(result.message.find_first_of("\n\x1b"), std::string::npos) << result.message;
  EXPECT_NE(result.message.find("twolines[31m.png"), std::string::npos) << result.message;
  // Checks all the refusals above at once: none of them may leave a file behind.
  EXPECT_TRUE(stored().empty());
}

TEST_F(ImportTest, AFailedWriteStoresNothingAndSaysSo) {
  FaultyDisk full;
  // Too little for any PNG, whose signature and header chunk alone take 33 bytes, so the write
  // fails after the picture has passed every check.
  full.roomLeft = 10;
  ImportResult result = FileSystem::ImportFile({"leaf.png", png(16, 16)});
  EXPECT_FALSE(result.stored);
  EXPECT_EQ(result.failure, Code::NoSpace);
  EXPECT_NE(result.message.find("leaf_16x16.png"), std::string::npos) << result.message;
  EXPECT_TRUE(stored().empty());
}

// The browser copies its files to lasting storage whenever the storage layer reports a change.
TEST(StorageChangeListener, HearsEveryWriteAndDeleteThatChangedAFileAndNoFailedOne) {
  TempDir dir;
  int changes = 0;
  // The listener holds a reference to a local counter, so it must be taken out again before this
  // test ends.
  engine::storage::setChangeListener([&changes] { ++changes; });
  fs::path file = dir.path() / "a.bin";
  engine::storage::writeFileReplacing(file, std::vector<std::uint8_t>{1, 2});
  engine::storage::writeFileReplacing(file, std::vector<std::uint8_t>{3});
  EXPECT_EQ(changes, 2);
  {
    // The fault lasts only for this block; the removal and the last write below need a working
    // disk.
    FaultyDisk full;
    full.roomLeft = 0;
    EXPECT_THROW(engine::storage::writeFileReplacing(file, std::vector<std::uint8_t>{4}),
                 engine::storage::StorageError);
  }
  EXPECT_THROW(engine::storage::removeFile(dir.path() / "missing"), engine::storage::StorageError);
  EXPECT_EQ(changes, 2);
  engine::storage::removeFile(file);
  EXPECT_EQ(changes, 3);
  engine::storage::setChangeListener(nullptr);
  // With the listener cleared, a successful write leaves the count at 3.
  engine::storage::writeFileReplacing(file, std::vector<std::uint8_t>{5});
  EXPECT_EQ(changes, 3);
}

}  // namespace
