#pragma once

#include <optional>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/gl/quad_batch.h"
#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

// Draws the user interface over the scene, without depth: every active canvas in sorting order,
// each depth-first through its active objects in child order. Images are quads in their colour
// (times their sprite's texels), text labels their rendered picture tinted by their colour.
class UiPass {
 public:
  UiPass();
  // Returns the number of draw calls made.
  int draw(const Scene& scene, const Screen& screen, TextureCache& textures);

 private:
  // The object's images and labels, then its children's; canvasScale is its canvas's.
  void drawObject(const Transform& object, float canvasScale, const std::optional<ui::Rect>& clip);
  // Adds a quad cut to the clip rectangle, its picture cut with it.
  void addClipped(const TexturePtr& texture, ui::Rect rect, ui::Rect uv, Color color,
                  const std::optional<ui::Rect>& clip);

  QuadBatch batch_;
  TexturePtr white_;  // the picture of an image without a sprite
};

}  // namespace engine::gl
