#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace soak {

// What the program keeps on disk, checked as the user goes: every stored file (textures, palettes,
// options, recovery pictures) still reads as what it should be, and none is gone that the user did
// not delete. Files that the program writes replace the old ones whole, so neither a full disk nor
// an interrupted save may leave a damaged or missing file.
class StoredFiles {
 public:
  explicit StoredFiles(std::filesystem::path dataDirectory) : root_(std::move(dataDirectory)) {}

  // A line for each thing that does not hold since the last look. A palette file may be gone when
  // the user may have deleted one; a run's recovery folder may go whole.
  std::vector<std::string> check(bool paletteMayBeDeleted);

 private:
  struct Seen {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written;
  };

  std::filesystem::path root_;
  std::map<std::string, Seen> seen_;  // by path under the data directory
};

}  // namespace soak
