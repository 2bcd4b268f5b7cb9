/*
 * Converts a Palitra to and from its binary object graph, with one float array for each channel.
 * Members are found by name on reading, so the names written here must match those read.
 */
#include "palettes/palitra_file.h"

#include "engine/serialization/nrbf.h"

namespace PalitraFile {

using engine::nrbf::Class;
using engine::nrbf::MemberType;
using engine::nrbf::Value;

std::vector<std::uint8_t> Write(const Palitra& palitra) {
  Class root{"Palitra", kLibrary, {}};
  for (auto [name, channel] :
       {std::pair{"R", &palitra.R}, {"G", &palitra.G}, {"B", &palitra.B}, {"A", &palitra.A}}) {
    root.members.push_back({name, MemberType::SingleArray, Value(*channel)});
  }
  return engine::nrbf::write(root);
}

Palitra Read(std::span<const std::uint8_t> bytes) {
  Class root = engine::nrbf::read(bytes);
  if (root.name != "Palitra") {
    throw engine::nrbf::Error(engine::nrbf::Fault::WrongType,
                              "the file holds a " + root.name + ", not a Palitra");
  }
  Palitra palitra{root.floatArray("R"), root.floatArray("G"), root.floatArray("B"),
                  root.floatArray("A")};
  // Other code takes one channel's length and indexes all four by it, so a file with 16 reds and
  // 15 alphas is refused here, before such a loop can run past an end.
  std::size_t n = palitra.A.size();
  if (palitra.R.size() != n || palitra.G.size() != n || palitra.B.size() != n) {
    throw engine::nrbf::Error(engine::nrbf::Fault::WrongType,
                              "the palette's colour channels differ in length");
  }
  return palitra;
}

}  // namespace PalitraFile
