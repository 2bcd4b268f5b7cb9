#pragma once

#include "editor/skin_layout.h"
#include "editor/texel_mirror.h"

namespace scenes {

// Mirror painting on the skin: across the character's centre plane (x = 0), each face's texel at
// column i goes to column w - 1 - i of the mirror face, same row; the right arm and leg swap with
// the left ones, right sides with left sides, and the rest keep their part and face; the arms as
// wide as the variant has them.
Program::Editor::TexelMirrorPtr skinMirror(Program::Editor::SkinArms arms);

// Mirror painting on a flat picture: across its vertical centre line (x <-> width - 1 - x).
Program::Editor::TexelMirrorPtr pictureMirror(int width, int height);

}  // namespace scenes
