/*
 * Fills the tables that tell mirror painting where each texel's reflection lies. For the skin,
 * each face rectangle of each part and layer is matched with the opposite part's mirrored face,
 * and its columns are reversed. For a picture, the columns are reversed over the whole width.
 */
#include "scenes/texel_mirrors.h"

#include <string_view>

#include "scenes/box_mesh.h"
#include "scenes/skin_parts.h"

namespace scenes {

namespace {

using Program::Editor::kSkinSide;
using Program::Editor::SkinArms;

// The part on the other side of the centre plane: right and left swap, the rest keep their place.
const SkinPart& mirrorPart(const SkinPart& part, SkinArms arms) {
  // Parts are matched by outer name, and one found in neither pair is returned as its own mirror.
  constexpr std::string_view pairs[][2] = {{"rhand", "lhand"}, {"rfut", "lfut"}};
  std::string_view name = part.outerName;
  for (const auto& pair : pairs) {
    std::string_view other = name == pair[0] ? pair[1] : name == pair[1] ? pair[0] : "";
    if (other.empty()) continue;
    for (const SkinPart& candidate : Program::Editor::SkinParts(arms)) {
      if (candidate.outerName == other) return candidate;
    }
  }
  return part;
}

// File pixel (x, y from the top) to texture coordinates (from the bottom).
engine::Vec2Int texel(int x, int fileRow) { return {x, kSkinSide - 1 - fileRow}; }

}  // namespace

Program::Editor::TexelMirrorPtr skinMirror(SkinArms arms) {
  auto mirror = std::make_shared<Program::Editor::TexelMirror>(kSkinSide, kSkinSide);
  for (const SkinPart& part : Program::Editor::SkinParts(arms)) {
    const SkinPart& other = mirrorPart(part, arms);
    for (bool outerLayer : {false, true}) {
      auto from = Program::Editor::FacesOf(part, outerLayer);
      auto to = Program::Editor::FacesOf(other, outerLayer);
      for (int f = 0; f < kFaceCount; ++f) {
        const PixelRect& a = from[static_cast<std::size_t>(f)];
        const PixelRect& b =
            to[static_cast<std::size_t>(Program::Editor::FaceInMirror(static_cast<Face>(f)))];
        for (int row = 0; row < a.height; ++row) {
          for (int column = 0; column < a.width; ++column) {
            // The loops use a's size, so both rectangles must be equally large. With a width of 4,
            // column 0 goes to column 3 and column 1 to column 2.
            mirror->Send(texel(a.x + column, a.y + row),
                         texel(b.x + b.width - 1 - column, b.y + row));
          }
        }
      }
    }
  }
  return mirror;
}

// At a width of 16, column 0 pairs with 15. The middle column of an odd width maps to itself.
Program::Editor::TexelMirrorPtr pictureMirror(int width, int height) {
  auto mirror = std::make_shared<Program::Editor::TexelMirror>(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) mirror->Send({x, y}, {width - 1 - x, y});
  }
  return mirror;
}

}  // namespace scenes
