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

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Why the file does not read as what its name says it holds; empty when it does.
std::string problemOf(const fs::path& file) {
  const std::string name = file.filename().string();
  const std::vector<std::uint8_t> bytes = bytesOf(file);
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

}  // namespace

std::vector<std::string> StoredFiles::check(bool paletteMayBeDeleted) {
  std::vector<std::string> found;
  std::map<std::string, Seen> now;
  std::error_code error;
  for (fs::recursive_directory_iterator it(root_, error), end; !error && it != end;
       it.increment(error)) {
    const fs::path& path = it->path();
    std::error_code entryError;
    if (!it->is_regular_file(entryError) ||
        engine::storage::isTemporaryFileName(path.filename().string()))
      continue;  // a write in progress, renamed over its file when whole
    const std::string relative = fs::relative(path, root_).string();
    Seen seen{it->file_size(entryError), it->last_write_time(entryError)};
    now[relative] = seen;
    auto before = seen_.find(relative);
    bool unchanged = before != seen_.end() && before->second.size == seen.size &&
                     before->second.written == seen.written;
    if (unchanged) continue;
    if (std::string problem = problemOf(path); !problem.empty())
      found.push_back(relative + " does not read: " + problem);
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
