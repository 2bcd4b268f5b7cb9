#pragma once

#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/gl/picture_atlas.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

// Draws the user interface over the scene, without depth: every active canvas in sorting order,
// each depth-first through its active objects in child order. Images are quads in their colour
// (times their sprite's texels), text labels their rendered picture tinted by their colour.
class UiPass {
 public:
  // A quad showing the texels at texture coordinates `uv` (0..1), each multiplied by the colour.
  struct Quad {
    TextureUse picture;
    ui::Rect rect;  // screen pixels
    ui::Rect uv;
    Color color;
    // An image's sprite, which mostly stays as it is; a label's picture is made anew as its text
    // changes.
    bool sprite = false;
    friend bool operator==(const Quad&, const Quad&) = default;
  };
  // What the pass draws in a frame, in order, gathered before any GL call.
  using Frame = std::vector<Quad>;

  UiPass();
  Frame gather(const Scene& scene) const;
  // Returns the number of draw calls made.
  int draw(const Frame& frame, const Screen& screen, TextureCache& textures);

 private:
  // The object's images and labels, then its children's; canvasScale is its canvas's.
  void gatherObject(const Transform& object, float canvasScale, const std::optional<ui::Rect>& clip,
                    Frame& frame) const;

  // Finds the frame's sprites their places in the atlas: where one finds no room, the atlas is
  // emptied for this frame's once.
  void placeSprites(const Frame& frame);

  TexturePtr white_;  // the picture of an image without a sprite
  QuadBatch batch_;
  PictureAtlas atlas_;
  std::vector<std::optional<ui::Rect>> placed_;  // of each quad of the frame drawn, in the atlas
};

}  // namespace engine::gl
