#pragma once

#include <array>
#include <vector>

#include "editor/box_unwrap.h"
#include "editor/model_kind.h"
#include "engine/graphics/texture.h"
#include "engine/math/vector.h"

namespace Program::Editor {

// The two arm widths that skin files are drawn for: 4 texels (classic) and 3 (slim). Nothing in a
// file says which; the slim layout leaves the texels of a classic arm's fourth column transparent.
enum class SkinArms { Classic, Slim };
inline constexpr std::array kSkinArms{SkinArms::Classic, SkinArms::Slim};

// One of the skin's six body parts: its box in texels, the texture origins (file pixels) of its
// two layers, and how far the outer layer's box grows on every side.
struct SkinPart {
  const char* outerName;  // the object of the outer layer ("head")
  const char* innerName;  // the object of the inner layer ("headD")
  engine::Vec3 min;
  engine::Vec3 max;
  engine::Vec2Int inner;
  engine::Vec2Int outer;
  float grow;
};

inline constexpr int kSkinSide = TextureSizeOf(ModelKind::Skin).x;

// Head, body, right arm, left arm, right leg, left leg, the arms as wide as the variant has them.
const std::array<SkinPart, 6>& SkinParts(SkinArms arms);
// Whether the part is an arm, the only parts that the variants draw differently.
bool IsArm(const SkinPart& part);
// The rectangles of the file that one layer of a part shows, in Face order.
std::array<PixelRect, kFaceCount> FacesOf(const SkinPart& part, bool outerLayer);

// The texels that a classic arm uses and a slim arm does not, for both arms and both layers.
const std::vector<PixelRect>& SlimArmGaps();

// Which arms a 64 × 64 picture was drawn for: slim when every texel that only a classic arm uses
// is transparent while the arms show something. A picture without arms gives no sign: classic.
SkinArms ArmsOfPicture(const engine::Texture& picture);

// Redraws the arms of a 64 × 64 picture for the other variant so that the character looks the
// same: towards slim, the column of the top, bottom, front and back faces that touches the body
// goes; towards classic, it is repeated. The sides move to where the new layout has them, and the
// texels the new variant leaves unused become transparent.
void ConvertArms(engine::Texture& picture, SkinArms from, SkinArms to);

// An old 64 × 32 skin as a 64 × 64 one: the upper half as the file has it, the lower half
// transparent but for the left arm and leg, which wear the right ones' inner layer mirrored.
engine::TexturePtr WidenOldSkin(const engine::Texture& old);

// The pixel of a file's (x, y) in a texture of that height: textures count rows from the bottom.
inline engine::Vec2Int TexelOfFilePixel(int x, int fileRow, int height = kSkinSide) {
  return {x, height - 1 - fileRow};
}

}  // namespace Program::Editor
