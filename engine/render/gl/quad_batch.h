#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/ui/rect_transform.h"

namespace engine::gl {

// Screen-space quads, alpha-blended, gathered into one draw call for as long as they share a
// texture; a quad of one colour samples none, so it joins whichever run it follows. The quads of a
// whole run of begin() to end() go to the GPU in one upload. Positions are screen pixels with the
// origin at the bottom-left.
class QuadBatch {
 public:
  // The placeholder is bound for draw calls of quads of one colour only.
  explicit QuadBatch(TexturePtr placeholder);

  // Starts a run of quads on a screen of the given size.
  void begin(int screenWidth, int screenHeight, TextureCache& textures);
  // A quad showing the texels at texture coordinates `uv` (0..1), each multiplied by the colour.
  void add(const TexturePtr& texture, const ui::Rect& screenRect, const ui::Rect& uv, Color color);
  // A quad of one colour.
  void addSolid(const ui::Rect& screenRect, Color color);
  // Draws what is gathered; returns the number of draw calls made.
  int end();

 private:
  void addQuad(const ui::Rect& screenRect, const ui::Rect& uv, Color color, float textured);

  struct Vertex {
    float x, y, u, v, r, g, b, a;
    float textured;  // 1 where the texture is sampled, 0 for one colour
  };
  // Quads in a row that share a texture, or sample none: one draw call.
  struct Run {
    TexturePtr texture;  // none while its quads are all of one colour
    GLint first = 0;  // vertex
    GLsizei count = 0;
  };

  ProgramName program_;
  GLint projection_;
  GLint picture_;
  VertexArrayName vertexArray_;
  BufferName vertexBuffer_;
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
  TextureCache* textures_ = nullptr;
  TexturePtr placeholder_;
  std::optional<std::pair<int, int>> projectedFor_;  // the screen size the projection is for
};

}  // namespace engine::gl
