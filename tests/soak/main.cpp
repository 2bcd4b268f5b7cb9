// The soak: a random user drives the whole program headless for a number of frames, and after
// every frame the invariants of the running scene are checked; for the middle third of the run a
// second copy of the program, in a process of its own, works on the same files. The same seed
// gives the same run.
//   blockpaint_soak [--seed N] [--frames N]
// A failing run prints the seed, the frame, what broke and the user's last actions; under the
// address sanitizer, the leak check at its end covers every scene it went through.
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"
#include "program/center_panel.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"
#include "tests/soak/invariants.h"
#include "tests/soak/random_user.h"
#include "tests/soak/stored_files.h"
#include "tests/support/faulty_disk.h"
#include "tests/support/temp_dir.h"

namespace {

struct Options {
  std::uint32_t seed = 1;
  long frames = 3000;
};

bool parseNumber(std::string_view text, long& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; i += 2) {
    std::string_view flag = argv[i];
    long value = 0;
    if (i + 1 >= argc || !parseNumber(argv[i + 1], value)) return false;
    if (flag == "--seed")
      options.seed = static_cast<std::uint32_t>(value);
    else if (flag == "--frames")
      options.frames = value;
    else
      return false;
  }
  return true;
}

// A program just started: every scene registered, the first one loaded.
std::unique_ptr<engine::Runtime> start(const scenes::Assets& assets) {
  auto runtime = std::make_unique<engine::Runtime>();
  scenes::registerScenes(*runtime, assets);
  runtime->screen() = {1280, 720, 1};
  runtime->loadSceneNow(runtime->firstScene());
  return runtime;
}

// A second copy of the program on the same data directory, in a process of its own, for part of
// the run: another user there with another seed, for the frames given. It checks its own scene
// after each frame; its exit code says whether all held.
pid_t startSecondCopy(std::unique_ptr<engine::Runtime>& first, const scenes::Assets& assets,
                      std::uint32_t seed, long frames) {
  std::fflush(nullptr);
  pid_t copy = ::fork();
  if (copy != 0) return copy;
  int code = 0;
  try {
    first.reset();  // the first copy's program, as the fork left it here: this process has its own
    std::unique_ptr<engine::Runtime> runtime = start(assets);
    soak::RandomUser user(seed);
    long done = 0;
    auto runFrame = [&] {
      if (code != 0) return;
      runtime->frame(1.0f / 60);
      ++done;
      for (const std::string& v : soak::violations(*runtime->scene())) {
        std::fprintf(stderr, "soak: the second copy (seed %u), frame %ld: %s\n", seed, done,
                     v.c_str());
        code = 1;
      }
    };
    while (done < frames && code == 0) {
      if (runtime->quitRequested()) {
        runtime.reset();  // the old program ends before the new one starts, as a process would
        runtime = start(assets);
      }
      user.act(*runtime, runFrame);
    }
    runtime.reset();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "soak: the second copy (seed %u): %s\n", seed, e.what());
    code = 1;
  }
  std::fflush(nullptr);
  ::_exit(code);  // the data directory and the rest are the first copy's to clean up
}

// Error lines by their text up to the first digit or quote, so that lines differing only in a
// name or a number count together.
std::string kindOf(const std::string& line) {
  std::size_t cut = line.find_first_of("0123456789\"/");
  return line.substr(0, std::min<std::size_t>(cut, 90));
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--seed N] [--frames N]\n", argv[0]);
    return 2;
  }
  TempDir data;
  engine::storage::setDirectories(engine::storage::directoriesUnder(data.path()));
  engine::log::Capture log;
  log.silence(true);
  scenes::Assets assets(BLOCKPAINT_ASSET_DIR);

  std::unique_ptr<engine::Runtime> runtime = start(assets);
  std::set<int> registered;
  for (int index = 0; index < 64; ++index) {
    if (runtime->hasScene(index)) registered.insert(index);
  }
  soak::RandomUser user(options.seed);
  std::mt19937 disk(options.seed + 1);
  FaultyDisk faultyDisk;
  soak::StoredFiles storedFiles(data.path());
  std::deque<std::string> recent;
  std::map<int, long> framesIn;  // by scene
  long framesWithAPanel = 0;
  long frames = 0, actions = 0, restarts = 0;
  std::uint64_t digest =
      14695981039346656037u;  // of every action, FNV-1a: equal runs print equal digests
  bool broken = false;
  auto report = [&](const std::string& what) {
    std::fprintf(stderr, "soak: seed %u, frame %ld: %s\nthe last actions:\n", options.seed, frames,
                 what.c_str());
    for (const std::string& action : recent) std::fprintf(stderr, "  %s\n", action.c_str());
    broken = true;
  };
  auto runFrame = [&] {
    if (broken) return;
    runtime->frame(1.0f / 60);
    ++frames;
    ++framesIn[runtime->scene()->buildIndex()];
    for (const auto* panel : runtime->scene()->componentsOfType<Program::UI::CenterPanel>()) {
      if (panel->IsOpen()) {
        ++framesWithAPanel;
        break;
      }
    }
    std::string lines;
    for (const std::string& v : soak::violations(*runtime->scene())) lines += "\n  " + v;
    if (!lines.empty())
      report("in scene " + std::to_string(runtime->scene()->buildIndex()) + ":" + lines);
  };

  // The middle third of the run has a second copy of the program at work on the same files.
  pid_t secondCopy = 0;
  bool secondCopyRuns = false;
  auto secondCopyEnded = [&](bool wait) {
    int status = 0;
    if (!secondCopyRuns || ::waitpid(secondCopy, &status, wait ? 0 : WNOHANG) != secondCopy) return;
    secondCopyRuns = false;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report("the second copy failed");
  };
  try {
    while (frames < options.frames && !broken) {
      if (secondCopy == 0 && frames >= options.frames / 3) {
        recent.push_back("a second copy starts on the same files");
        secondCopy = startSecondCopy(runtime, assets, options.seed + 1000, options.frames / 3);
        secondCopyRuns = true;
      }
      secondCopyEnded(false);
      if (runtime->quitRequested()) {
        // The user starts the program again; the old one ends first, as a process would.
        runtime.reset();
        engine::storage::BackgroundWriter::instance().flush();
        runtime = start(assets);
        ++restarts;
      }
      // Now and then the disk fills up, and later has room again.
      if (disk() % 100 == 0) {
        bool full = disk() % 2 == 0;
        faultyDisk.roomLeft = full ? std::optional<long long>(disk() % 4096) : std::nullopt;
        recent.push_back(full ? "the disk fills up" : "the disk has room again");
      }
      recent.push_back(user.act(*runtime, runFrame));
      std::string lines;
      // The other copy's user deletes palettes too.
      bool mayDelete = secondCopyRuns || recent.back().find("PaletteDelete") != std::string::npos;
      for (const std::string& v : storedFiles.check(mayDelete)) lines += "\n  " + v;
      if (!lines.empty()) report("in the stored files:" + lines);
      for (char c : recent.back())
        digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211u;
      if (recent.size() > 25) recent.pop_front();
      ++actions;
    }
    runtime.reset();
  } catch (const std::exception& e) {
    report(std::string("an exception left the frame: ") + e.what());
  }
  secondCopyEnded(true);
  if (broken) return 1;

  std::map<std::string, int> errors;
  int records = 0;  // the editor logs "Add" for each history record it keeps
  for (const auto& line : log.lines()) {
    if (line.level == engine::log::Level::Error) ++errors[kindOf(line.text)];
    records += line.text == "Add";
  }
  std::printf(
      "soak: seed %u, %ld frames, %ld actions (digest %016llx), %ld restarts of the "
      "program\nframes by scene:",
      options.seed, frames, actions, static_cast<unsigned long long>(digest), restarts);
  for (auto [index, count] : framesIn) std::printf(" %d: %ld", index, count);
  std::printf("\nframes with a centre panel open: %ld; history records made: %d", framesWithAPanel,
              records);
  std::printf(
      "\na second copy of the program worked on the same files for %ld frames from frame %ld",
      options.frames / 3, options.frames / 3);
  std::map<std::string, int> stored;  // by folder of the data directory
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
    if (entry.is_regular_file()) {
      ++stored[std::filesystem::relative(entry.path().parent_path(), data.path()).string()];
    }
  }
  std::printf("\nfiles stored at the end, by folder:");
  for (const auto& [folder, count] : stored) std::printf(" \"%s\" %d", folder.c_str(), count);
  std::printf("\nerror lines in the log, by kind:\n");
  for (const auto& [kind, count] : errors) std::printf("  %5d  %s\n", count, kind.c_str());

  // A soak that never reached a scene has not tested it.
  for (int index : registered) {
    if (!framesIn.contains(index)) {
      std::fprintf(stderr, "soak: seed %u never reached scene %d through the user interface\n",
                   options.seed, index);
      return 1;
    }
  }
  return 0;
}
