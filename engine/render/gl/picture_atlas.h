#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine::gl {

// Small pictures sampled nearest that do not change (the interface's icons), copied side by side
// into one texture: quads that show them one after another are drawn in one draw call, where a
// picture of its own took a bind and a call each. Each picture is copied once; one that changes
// after is left to be drawn on its own. Each copy has a border of its edge texels, so that no
// sample near an edge reaches a neighbour.
class PictureAtlas {
 public:
  static constexpr int kSide = 256;          // texels each way
  static constexpr int kLargestPicture = 32;  // texels each way

  PictureAtlas();

  // Where the picture's texture coordinates (0..1 across the picture) lie in the atlas's, the
  // picture copied in if it is new; none for a picture that is too large, sampled otherwise,
  // changed since it was copied, or that finds no room (ranOutOfRoom() says so).
  std::optional<ui::Rect> place(const TexturePtr& picture);
  // Whether a picture found no room since the frame's placing began.
  bool ranOutOfRoom() const { return ranOutOfRoom_; }
  void beginPlacing() { ranOutOfRoom_ = false; }
  // Forgets every picture copied, to make room for those of the frame to come.
  void empty();
  // The atlas with every picture placed so far, for the renderer to upload.
  const TexturePtr& texture();

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    std::uint64_t version = 0;
    std::optional<ui::Rect> uv;  // none once it changed: it is drawn on its own
  };

  std::optional<ui::Rect> copyIn(const Texture& picture);

  TexturePtr texture_;
  std::vector<std::uint8_t> pixels_;  // of the atlas, bottom row first
  bool changed_ = false;              // since the texture last took the pixels
  std::unordered_map<const Texture*, Entry> entries_;
  // Pictures are copied in rows from the bottom: the row's bottom and height, and its next free
  // column.
  int rowBottom_ = 0;
  int rowHeight_ = 0;
  int rowEnd_ = 0;
  bool ranOutOfRoom_ = false;
};

}  // namespace engine::gl
