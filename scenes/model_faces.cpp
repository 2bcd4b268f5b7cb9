/*
 * Turns the skin layout's rectangles into a table of faces in texture coordinates, one entry per
 * face of each layer of each body part, and makes the one-entry table used for a plain picture.
 */
#include "scenes/model_faces.h"

#include "scenes/box_mesh.h"
#include "scenes/skin_parts.h"

namespace scenes {

using Program::Editor::kSkinSide;

Program::Editor::TexelFacesPtr skinFaces(Program::Editor::SkinArms arms) {
  auto faces = std::make_shared<Program::Editor::TexelFaces>(kSkinSide, kSkinSide);
  for (const SkinPart& part : Program::Editor::SkinParts(arms)) {
    for (bool outerLayer : {false, true}) {
      auto rects = Program::Editor::FacesOf(part, outerLayer);
      for (int f = 0; f < kFaceCount; ++f) {
        // With a 64-texel side, a rectangle 8 high at file row 8 starts at texture row 64 - 8 - 8
        // = 48.
        const PixelRect& r = rects[static_cast<std::size_t>(f)];
        // File rows run down from the top, texture rows up from the bottom.
        faces->Add({{r.x, kSkinSide - r.y - r.height},
                    {r.width, r.height},
                    part.outerName,
                    std::string(faceName(static_cast<Face>(f))),
                    outerLayer});
      }
    }
  }
  return faces;
}

Program::Editor::TexelFacesPtr pictureFaces(int width, int height, std::string part) {
  auto faces = std::make_shared<Program::Editor::TexelFaces>(width, height);
  faces->Add({{0, 0}, {width, height}, std::move(part), "", false});
  return faces;
}

}  // namespace scenes
