#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/storage.h"

// A property of a reader that must hold for every input: when it does not, the fuzzer is stopped
// with the property's text, so the input is kept as a crash case.
#define FUZZ_CHECK(condition)                                                               \
  do {                                                                                      \
    if (!(condition)) {                                                                     \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                         \
    }                                                                                       \
  } while (false)

// Keeps the program's files in a directory of this fuzzing process's own, removed at exit.
inline const std::filesystem::path& useFuzzDataDirectory(const char* purpose) {
  static std::filesystem::path directory;
  directory = std::filesystem::temp_directory_path() /
              ("blockpaint-fuzz-" + std::string(purpose) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  });
  engine::storage::setDirectories(engine::storage::directoriesUnder(directory));
  return directory;
}
