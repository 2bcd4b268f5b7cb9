#include "app/scenario_runner.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/png.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/support/faulty_disk.h"

namespace {

class ScenarioRunnerTest : public EditorTest {
 protected:
  ScenarioRunnerTest() {
    shownFrame->setPixel(0, 0, engine::toColor({10, 20, 30, 255}));
    shownFrame->setPixel(2, 1, engine::toColor({200, 100, 50, 255}));
  }
  // Runs a script's text on this editor; a frame of it draws nothing, and the last frame drawn is
  // the small picture below.
  void runScript(const std::string& text) {
    app::ScenarioRunner runner(
        runtime, [this] { frames(1); }, [this] { return shownFrame; });
    runner.run(std::get<std::vector<app::ScenarioCommand>>(app::parseScenario(text)));
  }
  std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> filesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
      names.push_back(entry.path().filename().string());
    return names;
  }

  engine::TexturePtr shownFrame = std::make_shared<engine::Texture>(3, 2);
};

struct FileCommand {
  const char* command;  // followed by the file's path
  const char* name;
};

const std::vector<FileCommand> kFileCommands{
    {"save-texture skin", "skin.png"},
    {"screenshot", "screen.png"},
};

TEST_F(ScenarioRunnerTest, AFileAScriptWritesReplacesTheOldOneWholeAfterFlushingIt) {
  for (const FileCommand& c : kFileCommands) {
    TempDir out;
    std::filesystem::path file = out.path() / c.name;
    std::ofstream(file) << "the old file";
    FaultyDisk disk;  // with no fault: it only records the calls
    runScript(std::string(c.command) + " " + file.string() + "\n");
    ASSERT_FALSE(disk.calls.empty()) << c.command << " wrote past the storage";
    EXPECT_EQ(disk.calls.back(), "sync directory " + out.path().string()) << c.command;
    EXPECT_NE(std::find(disk.calls.begin(), disk.calls.end(), "sync"), disk.calls.end())
        << c.command;
    EXPECT_NE(std::find(disk.calls.begin(), disk.calls.end(), "rename " + file.string()),
              disk.calls.end())
        << c.command;
    EXPECT_EQ(filesIn(out.path()), std::vector<std::string>{c.name}) << c.command;

    const engine::Texture& want =
        c.name == std::string("skin.png") ? *model("skin").GetTexture() : *shownFrame;
    engine::Texture got(1, 1);
    ASSERT_TRUE(engine::png::decodeInto(bytesOf(file), got)) << c.command;
    ASSERT_EQ(got.width(), want.width()) << c.command;
    ASSERT_EQ(got.height(), want.height()) << c.command;
    EXPECT_EQ(changedTexels(want, got), (std::set<std::pair<int, int>>{})) << c.command;
  }
}

TEST_F(ScenarioRunnerTest, AFileThatCannotBeWrittenStopsTheScriptAtItsLineAndKeepsTheOldOne) {
  for (const FileCommand& c : kFileCommands) {
    TempDir out;
    std::filesystem::path file = out.path() / c.name;
    std::ofstream(file) << "the old file";
    FaultyDisk disk;
    disk.roomLeft = 20;  // the disk fills up part-way through the picture
    try {
      runScript("frames 1\n" + std::string(c.command) + " " + file.string() + "\n");
      ADD_FAILURE() << c.command << " reported no failure";
    } catch (const app::ScenarioFailure& failure) {
      EXPECT_EQ(failure.line(), 2) << c.command;
      EXPECT_NE(std::string(failure.what()).find(file.string()), std::string::npos)
          << c.command << ": " << failure.what();
    }
    std::string old = "the old file";
    EXPECT_EQ(bytesOf(file), std::vector<std::uint8_t>(old.begin(), old.end())) << c.command;
    EXPECT_EQ(filesIn(out.path()), std::vector<std::string>{c.name}) << c.command;
  }
}

}  // namespace

namespace {

// `tree` gives each widget's rectangle on the screen in pixels. On an upright phone of 360 x 640
// pixels the canvas is zoomed to 0.75 (its short side 480 units); the first tool button sits 4
// units into the tool column, which hangs 4 units from the left and 71 below the top: its corner
// 6 pixels in and 640 - 75 x 0.75 = 583.75 from the bottom, and 59 units, 44.25 pixels, square.
TEST_F(ScenarioRunnerTest, TreeGivesEachWidgetsScreenRectangle) {
  testing::internal::CaptureStdout();
  runScript("size 360 640\nframes 1\ntree\n");
  std::string printed = testing::internal::GetCapturedStdout();
  std::istringstream lines(printed);
  std::string paint;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("Canvas/ToolPanel/ToolColumn/Paint  ")) paint = line;
  }
  EXPECT_NE(paint.find("  rect 6 539.5 44.25 44.25"), std::string::npos) << paint;

  // Three pixels a point: the same phone of 390 x 844 points is zoomed to 390 / 480 a point.
  testing::internal::CaptureStdout();
  runScript("size 1170 2532\npixels-per-point 3\nframes 1\ntree\n");
  printed = testing::internal::GetCapturedStdout();
  // 8 units in at 2.4375 pixels a unit, 59 units square; the corner 2532 - 75 x 2.4375 from the
  // bottom, less the button's height.
  std::istringstream again(printed);
  paint.clear();
  for (std::string line; std::getline(again, line);) {
    if (line.starts_with("Canvas/ToolPanel/ToolColumn/Paint  ")) paint = line;
  }
  EXPECT_NE(paint.find("  rect 19.5 2205.38 143.81 143.81"), std::string::npos) << paint;
}

}  // namespace
