#pragma once

#include <string>

#include "editor/skin_layout.h"
#include "editor/texel_faces.h"

namespace scenes {

// The skin's faces: the six rectangles of each layer of each body part (skin-layout.md), the arms
// as wide as the variant has them.
Program::Editor::TexelFacesPtr skinFaces(Program::Editor::SkinArms arms);

// A picture that every face of the model shows whole: one face, the texture.
Program::Editor::TexelFacesPtr pictureFaces(int width, int height, std::string part);

}  // namespace scenes
