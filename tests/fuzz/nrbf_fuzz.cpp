// The binary object format as the palette library and the options read it: any bytes either read
// into a tree or give nrbf::Error; a tree that reads is recorded again the same way every time.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/serialization/nrbf.h"
#include "options/filers_option.h"
#include "palettes/palitra_file.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

void readGraph(std::span<const std::uint8_t> bytes) {
  engine::nrbf::Class root;
  try {
    root = engine::nrbf::read(bytes);
  } catch (const engine::nrbf::Error&) {
    return;
  }
  std::vector<std::uint8_t> written;
  try {
    written = engine::nrbf::write(root);
  } catch (const engine::nrbf::Error&) {
    return;  // a graph the writer cannot record, e.g. one class name with two member lists
  }
  // Compared as bytes: a NaN member would make the trees unequal to themselves.
  FUZZ_CHECK(engine::nrbf::write(engine::nrbf::read(written)) == written);
}

void readPalette(std::span<const std::uint8_t> bytes) {
  Palitra palitra;
  try {
    palitra = PalitraFile::Read(bytes);
  } catch (const engine::nrbf::Error&) {
    return;
  }
  FUZZ_CHECK(palitra.R.size() == palitra.A.size() && palitra.G.size() == palitra.A.size() &&
             palitra.B.size() == palitra.A.size());
  std::vector<std::uint8_t> written = PalitraFile::Write(palitra);
  FUZZ_CHECK(PalitraFile::Write(PalitraFile::Read(written)) == written);
}

void readOptions(std::span<const std::uint8_t> bytes) {
  using Program::Option::FilersOption;
  Program::Option::FileOption options;
  try {
    options = FilersOption::Decode(bytes);
  } catch (const engine::nrbf::Error&) {
    return;
  }
  std::vector<std::uint8_t> written;
  try {
    written = FilersOption::Encode(options);
  } catch (const engine::nrbf::Error&) {
    return;  // values the writer cannot record under an object[] member
  }
  FUZZ_CHECK(FilersOption::Encode(FilersOption::Decode(written)) == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  readGraph(bytes);
  readPalette(bytes);
  readOptions(bytes);
  return 0;
}
