#include "tests/soak/stored_files.h"

#include <fstream>
#include <iterator>

#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "options/filers_option.h"
#include "palettes/palette_formats.h"
#include "palettes/palette_import.h"
#include "palettes/palitra_file.h"

namespace soak {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives no bytes instead of an error.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Why the file does not read as what its name says it holds; empty when it does.
std::string problemOf(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::vector<std::uint8_t> bytes = bytesOf(file);
  // The picture decoder returns false with a reason while failures of the others arrive as
  // exceptions; both leave here as text. A name of no known kind passes without a decode.
  try {
    if (name.ends_with(".png")) {
      engine::Texture picture(1, 1);
      std::string problem;
      if (!engine::png::decodeInto(bytes, picture, &problem)) return problem;
    } else if (name.ends_with(".pl")) {
      PalitraFile::Read(bytes);
    } else if (auto format = PaletteFormats::FormatOf(file)) {
      PaletteFormats::Read(*format, bytes);
    } else if (name.ends_with(".opt")) {
      Program::Option::FilersOption::Decode(bytes);
    }
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

// The regular files under a directory, folder by folder, hidden folders left out. A folder below
// it may go while it is listed (the other copy removes an ended run's recovery folder once it has
// kept its work): what it held then counts as gone. Only the directory itself failing to list is
// an error.
std::vector<fs::directory_entry> filesUnder(const fs::path& root, std::error_code& error) {
  std::vector<fs::directory_entry> files;
  std::vector<fs::path> folders{root};
  while (!folders.empty()) {
    fs::path folder = std::move(folders.back());
    folders.pop_back();
    std::error_code listing;
    for (fs::directory_iterator it(folder, listing), end; !listing && it != end;
         it.increment(listing)) {
      std::error_code entryError;
      if (it->is_directory(entryError)) {
        // A hidden folder is the program's own: an ended run's on its way out.
        if (!it->path().filename().string().starts_with(".")) folders.push_back(it->path());
      } else if (it->is_regular_file(entryError)) {
        files.push_back(*it);
      }
    }
    bool vanished = listing == std::errc::no_such_file_or_directory && folder != root;
    if (listing && !vanished) {
      error = listing;
      break;
    }
  }
  return files;
}

}  // namespace

std::vector<std::string> StoredFiles::check(bool paletteMayBeDeleted) {
  std::vector<std::string> found;
  std::map<std::string, Seen> now;
  std::error_code error;
  for (const fs::directory_entry& entry : filesUnder(root_, error)) {
    const fs::path& path = entry.path();
    std::error_code entryError;
    if (engine::storage::isTemporaryFileName(path.filename().string()))
      continue;  // a write in progress, renamed over its file when whole
    const std::string relative = fs::relative(path, root_).string();
    Seen seen{entry.file_size(entryError), entry.last_write_time(entryError)};
    now[relative] = seen;
    auto before = seen_.find(relative);
    bool unchanged = before != seen_.end() && before->second.size == seen.size &&
                     before->second.written == seen.written;
    if (unchanged) continue;
    if (std::string problem = problemOf(path); !problem.empty()) {
      if (!fs::exists(path)) {
        now.erase(relative);  // gone as it was read, with the folder the other copy removed
        continue;
      }
      found.push_back(relative + " does not read: " + problem);
    }
  }
  if (error) found.push_back("the data directory cannot be listed: " + error.message());
  for (const auto& [relative, seen] : seen_) {
    if (now.contains(relative)) continue;
    // A recovery folder of a run that ended goes whole, once the next run has kept its work.
    fs::path folder = fs::path(relative).parent_path();
    bool recoveryFolderGone = folder.parent_path() == "Recovery" && !fs::exists(root_ / folder);
    bool deletable = recoveryFolderGone ||
                     (paletteMayBeDeleted &&
                      Program::UI::IsPaletteFileName(fs::path(relative).filename().string()));
    if (!deletable) found.push_back(relative + " is gone, and nobody deleted it");
  }
  seen_ = std::move(now);
  return found;
}

}  // namespace soak
