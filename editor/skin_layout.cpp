/*
 * Holds the boxes and picture origins of the skin's parts for both arm variants, and the picture
 * work that follows from them. FacesOf turns a box into its face rectangles, and the conversions
 * copy pixels between the rectangles of two parts. ArmsOfPicture recognises slim arms by the
 * strips that SlimArmGaps lists, so ConvertArms must leave those strips transparent. Rectangles
 * are in file pixels; FilePixel and SetFilePixel translate them to texels.
 */
#include "editor/skin_layout.h"

#include <algorithm>
#include <string_view>

namespace Program::Editor {

namespace {

// One unit of a box is one pixel of its picture: the right arm spans x -8 to -4, y 12 to 24 and z
// -2 to 2, so its faces are cut for 4 × 12 × 4.
constexpr std::array<SkinPart, 6> kClassic{{
    {"head", "headD", {-4, 24, -4}, {4, 32, 4}, {0, 0}, {32, 0}, 0.5f},
    {"body", "bodyD", {-4, 12, -2}, {4, 24, 2}, {16, 16}, {16, 32}, 0.25f},
    {"rhand", "rhandD", {-8, 12, -2}, {-4, 24, 2}, {40, 16}, {40, 32}, 0.25f},
    {"lhand", "lhandD", {4, 12, -2}, {8, 24, 2}, {32, 48}, {48, 48}, 0.25f},
    {"rfut", "rfutD", {-4, 0, -2}, {0, 12, 2}, {0, 16}, {0, 32}, 0.25f},
    {"lfut", "lfutD", {0, 0, -2}, {4, 12, 2}, {16, 48}, {0, 48}, 0.25f},
}};

// The slim arms keep the shoulder against the body and the classic origins.
constexpr std::array<SkinPart, 6> kSlim{{
    kClassic[0],
    kClassic[1],
    {"rhand", "rhandD", {-7, 12, -2}, {-4, 24, 2}, {40, 16}, {40, 32}, 0.25f},
    {"lhand", "lhandD", {4, 12, -2}, {7, 24, 2}, {32, 48}, {48, 48}, 0.25f},
    kClassic[4],
    kClassic[5],
}};

engine::Color32 FilePixel(const engine::Texture& picture, int x, int fileRow) {
  engine::Vec2Int at = TexelOfFilePixel(x, fileRow, picture.height());
  return picture.getPixel32(at.x, at.y);
}

void SetFilePixel(engine::Texture& picture, int x, int fileRow, engine::Color32 colour) {
  engine::Vec2Int at = TexelOfFilePixel(x, fileRow, picture.height());
  picture.setPixel(at.x, at.y, engine::toColor(colour));
}

void Clear(engine::Texture& picture, const PixelRect& r) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) SetFilePixel(picture, x, y, {});
  }
}

bool AllClear(const engine::Texture& picture, const PixelRect& r) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    for (int x = r.x; x < r.x + r.width; ++x) {
      if (FilePixel(picture, x, y).a != 0) return false;
    }
  }
  return true;
}

// The column of a face's picture that touches the body, for the faces whose width is the arm's:
// the picture runs with +x on the top, bottom and front and with -x on the back.
bool BodyColumnIsLast(const SkinPart& arm, Face face) {
  // The right arm ends at x = -4, so its body side is towards +x and the front's last column
  // touches the body; on the back it is the first.
  bool bodyTowardsPlusX = arm.max.x <= 0;
  return face == Face::Back ? !bodyTowardsPlusX : bodyTowardsPlusX;
}

// Copies a face's picture from one rectangle into another of the same height; a narrower or
// wider face drops or repeats the column at the body.
void CopyFace(const engine::Texture& from, const PixelRect& a, engine::Texture& to,
              const PixelRect& b, bool bodyColumnLast) {
  for (int row = 0; row < b.height; ++row) {
    for (int column = 0; column < b.width; ++column) {
      // From 4 columns to 3, body last reads 0, 1, 2 and body first reads 1, 2, 3. From 3 to 4
      // they read 0, 1, 2, 2 and 0, 0, 1, 2. Equal widths copy straight across.
      int source = bodyColumnLast ? std::min(column, a.width - 1)
                                  : std::max(column - (b.width - a.width), 0);
      SetFilePixel(to, b.x + column, b.y + row, FilePixel(from, a.x + source, a.y + row));
    }
  }
}

const SkinPart& PartNamed(SkinArms arms, std::string_view name) {
  for (const SkinPart& part : SkinParts(arms)) {
    if (part.outerName == name) return part;
  }
  // An unknown name gives the head, so callers should pass names from the tables.
  return SkinParts(arms).front();
}

}  // namespace

const std::array<SkinPart, 6>& SkinParts(SkinArms arms) {
  return arms == SkinArms::Slim ? kSlim : kClassic;
}

bool IsArm(const SkinPart& part) {
  std::string_view name = part.outerName;
  return name == "rhand" || name == "lhand";
}

std::array<PixelRect, kFaceCount> FacesOf(const SkinPart& part, bool outerLayer) {
  engine::Vec3 size = part.max - part.min;
  engine::Vec2Int origin = outerLayer ? part.outer : part.inner;
  return boxUnwrap(origin.x, origin.y, static_cast<int>(size.x), static_cast<int>(size.y),
                   static_cast<int>(size.z));
}

const std::vector<PixelRect>& SlimArmGaps() {
  static const std::vector<PixelRect> gaps = [] {
    std::vector<PixelRect> all;
    for (const SkinPart& arm : SkinParts(SkinArms::Classic)) {
      if (!IsArm(arm)) continue;
      for (bool outer : {false, true}) {
        engine::Vec2Int o = outer ? arm.outer : arm.inner;
        // A slim arm is 3 wide and 4 deep: its bottom face ends at 4 + 3 + 3 = 10 and its back
        // face at 4 + 3 + 4 + 3 = 14, where the gaps begin.
        all.push_back({o.x + 10, o.y, 2, 4});      // the end of the classic bottom face
        all.push_back({o.x + 14, o.y + 4, 2, 12});  // the end of the classic back face
      }
    }
    return all;
  }();
  return gaps;
}

SkinArms ArmsOfPicture(const engine::Texture& picture) {
  if (picture.width() != kSkinSide || picture.height() != kSkinSide) return SkinArms::Classic;
  for (const PixelRect& gap : SlimArmGaps()) {
    // One texel with any alpha in a gap, on either layer, is enough to make the picture classic.
    if (!AllClear(picture, gap)) return SkinArms::Classic;
  }
  // Clear gaps alone prove nothing, as a blank picture has them too; some inner arm texel must
  // also be drawn.
  for (const SkinPart& arm : SkinParts(SkinArms::Slim)) {
    if (!IsArm(arm)) continue;
    for (const PixelRect& face : FacesOf(arm, false)) {
      if (!AllClear(picture, face)) return SkinArms::Slim;
    }
  }
  return SkinArms::Classic;
}

void ConvertArms(engine::Texture& picture, SkinArms from, SkinArms to) {
  if (from == to || picture.width() != kSkinSide || picture.height() != kSkinSide) return;
  // The faces of the two variants overlap in the picture, so copying in place would read pixels
  // already cleared or overwritten.
  engine::Texture before(kSkinSide, kSkinSide);
  before.copyFrom(picture);
  for (const SkinPart& fromArm : SkinParts(from)) {
    if (!IsArm(fromArm)) continue;
    const SkinPart& toArm = PartNamed(to, fromArm.outerName);
    for (bool outer : {false, true}) {
      auto a = FacesOf(fromArm, outer);
      auto b = FacesOf(toArm, outer);
      // Clearing the old faces first is what leaves the gaps transparent when classic arms become
      // slim.
      for (const PixelRect& face : a) Clear(picture, face);
      for (int f = 0; f < kFaceCount; ++f) {
        auto face = static_cast<Face>(f);
        CopyFace(before, a[static_cast<std::size_t>(f)], picture, b[static_cast<std::size_t>(f)],
                 BodyColumnIsLast(fromArm, face));
      }
    }
  }
  picture.apply();
}

engine::TexturePtr WidenOldSkin(const engine::Texture& old) {
  auto wide = std::make_shared<engine::Texture>(kSkinSide, kSkinSide);
  // A picture 32 rows high fills rows 0 to 31, which hold the right limbs' inner faces that the
  // left ones are made from.
  int rows = std::min(old.height(), kSkinSide);
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < std::min(old.width(), kSkinSide); ++x)
      SetFilePixel(*wide, x, y, FilePixel(old, x, y));
  }
  // Seen in a mirror, each face of the left limb is the right limb's mirror face flipped.
  for (auto [right, left] : {std::pair{"rhand", "lhand"}, std::pair{"rfut", "lfut"}}) {
    auto from = FacesOf(PartNamed(SkinArms::Classic, right), false);
    auto to = FacesOf(PartNamed(SkinArms::Classic, left), false);
    for (int f = 0; f < kFaceCount; ++f) {
      const PixelRect& b = to[static_cast<std::size_t>(f)];
      const PixelRect& a = from[static_cast<std::size_t>(FaceInMirror(static_cast<Face>(f)))];
      for (int row = 0; row < b.height; ++row) {
        for (int column = 0; column < b.width; ++column) {
          // Columns are read backwards: on a face 4 wide, column 0 takes column 3. Source and
          // target may share the picture because the right limbs lie in rows 16 to 31 and the left
          // in rows 48 to 63.
          SetFilePixel(*wide, b.x + column, b.y + row,
                       FilePixel(*wide, a.x + a.width - 1 - column, a.y + row));
        }
      }
    }
  }
  wide->apply();
  return wide;
}

}  // namespace Program::Editor
