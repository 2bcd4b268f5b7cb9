#include "editor/recovery_files.h"

#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/graphics/png.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/run_lock.h"
#include "engine/storage/storage.h"

namespace Program::Editor {

namespace fs = std::filesystem;

namespace {

// Names tried for this run's folder before giving up: each clashes only with a copy started in
// the same instant.
constexpr int kFolderTries = 100;
// Ends the hidden name an ended run's folder takes while it is removed.
constexpr std::string_view kRemoving = "-removing";

// This run's folder, and the process that made it: a process forked from this one makes its own.
// Kept in the run's state: when the run ends, what is on its way there is written and the folder
// is let go, as the end of the process would (tests start many runs in one process).
struct Run {
  pid_t process = 0;
  fs::path folder;
  ~Run() {
    if (process != ::getpid()) return;
    engine::storage::BackgroundWriter::instance().flush();
    engine::storage::letGo(folder);
  }
};
Run& run() { return engine::RunState::Current().get<Run>(); }

fs::path Directory() {
  return engine::storage::directories().persistentData / RecoveryFiles::DirectoryName;
}

std::string NameOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::Skin:
      return "skin";
    case ModelKind::Item:
      return "item";
    case ModelKind::Block:
      return "block";
  }
  return "model";
}

std::string FileNameOf(ModelKind kind, RecoveryFiles::Copy copy) {
  return NameOf(kind) + (copy == RecoveryFiles::Copy::Stored ? "-stored.png" : ".png");
}

const fs::path& RunFolder() {
  Run& current = run();
  if (current.process == ::getpid()) return current.folder;
  fs::path directory = Directory();
  engine::storage::ensureDirectory(directory);
  std::mt19937 random{std::random_device{}()};
  for (int attempt = 0; attempt < kFolderTries; ++attempt) {
    fs::path folder = directory / ("run-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(random() % 1000000));
    std::error_code error;
    if (!fs::create_directory(folder, error)) {
      if (error) {
        throw engine::storage::StorageError(
            engine::storage::codeOf(error),
            "cannot make " + folder.string() + ": " + error.message());
      }
      continue;  // the name is taken
    }
    // Another copy starting now may have taken the empty folder for one that ended.
    if (!engine::storage::holdWhileRunning(folder)) continue;
    current.process = ::getpid();
    current.folder = folder;
    return current.folder;
  }
  throw engine::storage::StorageError(engine::storage::StorageError::Code::Other,
                                      "cannot make a folder of its own in " + directory.string());
}

// The picture in a file, when it reads and has the size; else why not.
engine::TexturePtr ReadPicture(const fs::path& path, engine::Vec2Int size, std::string& problem) {
  try {
    auto picture = std::make_shared<engine::Texture>(size.x, size.y);
    if (engine::png::decodeInto(engine::storage::readFile(path, engine::storage::kLargestReadFile),
                                *picture, &problem, std::max(size.x, size.y))) {
      if (picture->width() == size.x && picture->height() == size.y) return picture;
      problem = "it is not " + std::to_string(size.x) + " x " + std::to_string(size.y);
    }
  } catch (const engine::storage::StorageError& failure) {
    problem = failure.what();
  }
  return nullptr;
}

// Moves a file that does not read out of its folder, beside the folders, under a name of its own;
// the name, or none when it could not be moved (it then stays, and goes with its folder).
std::string MoveAside(const fs::path& path, const std::string& folderName) {
  std::string stem =
      "unreadable-" + (folderName.empty() ? "" : folderName + "-") + path.stem().string();
  for (int number = 1; number < 1000; ++number) {
    std::string name = stem + (number == 1 ? "" : "-" + std::to_string(number)) + ".png";
    fs::path aside = Directory() / name;
    std::error_code error;
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(path, aside, error);
    if (error) {
      engine::log::error("cannot move the unreadable " + path.string() +
                         " aside: " + error.message());
      return {};
    }
    return name;
  }
  return {};
}

// Reads what one folder holds into ended.
void Collect(const fs::path& folder, const std::string& folderName,
             const std::function<engine::Vec2Int(ModelKind)>& sizeOf, RecoveryFiles::Ended& ended) {
  for (ModelKind kind : kModelKinds) {
    RecoveryFiles::Found found{kind, nullptr, nullptr, {}};
    for (RecoveryFiles::Copy copy : {RecoveryFiles::Copy::Work, RecoveryFiles::Copy::Stored}) {
      fs::path path = folder / FileNameOf(kind, copy);
      std::error_code error;
      if (!fs::exists(path, error)) continue;
      std::string problem;
      engine::TexturePtr picture = ReadPicture(path, sizeOf(kind), problem);
      if (!picture) {
        std::string aside = MoveAside(path, folderName);
        engine::log::error("the unsaved work in " + path.string() + " does not read (" + problem +
                           ")" + (aside.empty() ? "" : ": kept as " + aside));
        if (!aside.empty()) ended.movedAside.push_back(aside);
        continue;
      }
      if (copy == RecoveryFiles::Copy::Stored) {
        found.stored = picture;
      } else {
        found.work = picture;
        found.changed = fs::last_write_time(path, error);
      }
    }
    if (found.work) ended.pictures.push_back(std::move(found));
  }
}

}  // namespace

fs::path RecoveryFiles::PathOf(ModelKind kind, Copy copy) {
  return RunFolder() / FileNameOf(kind, copy);
}

void RecoveryFiles::Keep(ModelKind kind, engine::TexturePtr picture, Copy copy) {
  fs::path path;
  try {
    path = PathOf(kind, copy);
  } catch (const engine::storage::StorageError& failure) {
    engine::storage::BackgroundWriter::instance().reportFailure(failure);
    return;
  }
  engine::storage::BackgroundWriter::instance().write(path, [path, picture] {
    engine::storage::ensureDirectory(path.parent_path());
    return engine::png::encode(*picture);
  });
}

void RecoveryFiles::KeepNow(ModelKind kind, const engine::Texture& picture, Copy copy) {
  engine::storage::writeFileReplacing(PathOf(kind, copy), engine::png::encode(picture));
}

RecoveryFiles::Ended RecoveryFiles::TakeEnded(
    const std::function<engine::Vec2Int(ModelKind)>& sizeOf) {
  Ended ended;
  fs::path directory = Directory();
  const fs::path& own = RunFolder();
  // An older version kept its files in Recovery/ itself.
  Collect(directory, "", sizeOf, ended);
  if (!ended.pictures.empty() || !ended.movedAside.empty()) ended.folders.push_back(directory);
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
    const fs::path& folder = it->path();
    std::string name = folder.filename().string();
    std::error_code entryError;
    if (name.starts_with(".") && name.ends_with(kRemoving)) fs::remove_all(folder, entryError);
    if (folder == own || name.starts_with(".") || !it->is_directory(entryError)) continue;
    try {
      if (engine::storage::heldByARunningCopy(folder) || !engine::storage::holdWhileRunning(folder))
        continue;  // a copy that runs, or another that takes it now
    } catch (const engine::storage::StorageError& failure) {
      engine::log::error(failure.what());
      continue;
    }
    ended.folders.push_back(folder);
    Collect(folder, name, sizeOf, ended);
  }
  if (error) engine::log::error("cannot look into " + directory.string() + ": " + error.message());
  std::stable_sort(ended.pictures.begin(), ended.pictures.end(),
                   [](const Found& a, const Found& b) { return a.changed > b.changed; });
  return ended;
}

void RecoveryFiles::RemoveEnded(const Ended& ended) {
  fs::path directory = Directory();
  for (const fs::path& folder : ended.folders) {
    std::error_code error;
    if (folder == directory) {
      for (ModelKind kind : kModelKinds) {
        for (Copy copy : {Copy::Work, Copy::Stored})
          fs::remove(folder / FileNameOf(kind, copy), error);
      }
    } else {
      // Out of sight in one step, then removed: a copy looking into the folders never finds this
      // one half gone, and one left half removed by a crash is no ended run's.
      fs::path removing =
          folder.parent_path() / ("." + folder.filename().string() + std::string(kRemoving));
      fs::rename(folder, removing, error);
      fs::remove_all(error ? folder : removing, error);
      engine::storage::letGo(folder);
    }
    if (error) engine::log::error("cannot remove " + folder.string() + ": " + error.message());
  }
}

}  // namespace Program::Editor
