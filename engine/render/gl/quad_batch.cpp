/*
 * Collects coloured, optionally textured rectangles in screen coordinates and draws them over what
 * the frame already holds, in the order they were added. begin() sets the blending and depth state
 * and remembers the texture cache, add() and addSolid() append vertices and group them into runs
 * that share a texture, and end() uploads all vertices at once and makes one draw call a run. The
 * cache given to begin() has to live until end().
 */
#include "engine/render/gl/quad_batch.h"

#include <cstddef>
#include <utility>

#include "engine/math/matrix.h"
#include "engine/render/gl/shader.h"

namespace engine::gl {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uProjection;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTextured;
out vec2 vUv;
out vec4 vColor;
flat out float vTextured;
void main() {
  vUv = aUv;
  vColor = aColor;
  vTextured = aTextured;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// An untextured quad takes white in place of a texel, so its colour comes out unchanged whichever
// texture is bound; this lets solid quads sit in any run.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vColor;
flat in float vTextured;
out vec4 fragColor;
void main() {
  fragColor = (vTextured > 0.5 ? texture(uPicture, vUv) : vec4(1.0)) * vColor;
}
)";

}  // namespace

QuadBatch::QuadBatch(TexturePtr placeholder)
    : program_(buildProgram(kVertexShader, kFragmentShader)),
      projection_(uniformLocation(program_, "uProjection")),
      picture_(uniformLocation(program_, "uPicture")),
      vertexArray_(VertexArrayName::create()),
      vertexBuffer_(BufferName::create()),
      placeholder_(std::move(placeholder)) {
  // The vertex array records the attribute layout and the buffer each attribute reads, so end()
  // need not describe them again.
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  constexpr GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(Vertex, textured)));
  glBindVertexArray(0);
  glUseProgram(program_.get());
  glUniform1i(picture_, 0);
}

void QuadBatch::begin(int screenWidth, int screenHeight, TextureCache& textures) {
  textures_ = &textures;
  vertices_.clear();
  runs_.clear();
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Colour blends by alpha; the frame's alpha stays opaque, so screenshots are too.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_.get());
  // The program keeps the projection from frame to frame.
  if (projectedFor_ != std::pair{screenWidth, screenHeight}) {
    Mat4 projection = Mat4::orthographic(0, static_cast<float>(screenWidth), 0,
                                         static_cast<float>(screenHeight), -1, 1);
    glUniformMatrix4fv(projection_, 1, GL_FALSE, projection.m.data());
    projectedFor_ = {screenWidth, screenHeight};
  }
}

void QuadBatch::add(const TexturePtr& texture, const ui::Rect& screenRect, const ui::Rect& uv,
                    Color color) {
  // Only the last run can grow, because regrouping would change which quad covers which. A run of
  // solid quads alone has no texture yet and takes this one: solid, A, solid, A, B gives two runs,
  // 24 vertices with A and 6 with B, starting at 24.
  if (runs_.empty() || (runs_.back().texture && runs_.back().texture != texture)) {
    runs_.push_back({texture, static_cast<GLint>(vertices_.size()), 0});
  }
  runs_.back().texture = texture;
  addQuad(screenRect, uv, color, 1);
}

void QuadBatch::addSolid(const ui::Rect& screenRect, Color color) {
  if (runs_.empty()) runs_.push_back({nullptr, 0, 0});
  addQuad(screenRect, {}, color, 0);
}

void QuadBatch::addQuad(const ui::Rect& screenRect, const ui::Rect& uv, Color color,
                        float textured) {
  // Needs a run to exist already; both callers see to that.
  runs_.back().count += 6;
  Vec2 p0 = screenRect.min;
  Vec2 p1 = screenRect.max();
  Vec2 t0 = uv.min;
  Vec2 t1 = uv.max();
  Vertex corners[4] = {
      {p0.x, p0.y, t0.x, t0.y, color.r, color.g, color.b, color.a, textured},
      {p1.x, p0.y, t1.x, t0.y, color.r, color.g, color.b, color.a, textured},
      {p1.x, p1.y, t1.x, t1.y, color.r, color.g, color.b, color.a, textured},
      {p0.x, p1.y, t0.x, t1.y, color.r, color.g, color.b, color.a, textured},
  };
  // There is no index buffer, so the corners on the shared diagonal, 0 and 2, are written twice,
  // which makes the six vertices counted above.
  for (int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[corner]);
}

int QuadBatch::end() {
  if (!vertices_.empty()) {
    glBindVertexArray(vertexArray_.get());
    // The vertex array does not hold the GL_ARRAY_BUFFER binding that glBufferData writes through,
    // so it is bound separately.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    for (const Run& run : runs_) {
      textures_->bind(run.texture ? run.texture : placeholder_, 0);
      glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    glBindVertexArray(0);
  }
  int drawCalls = static_cast<int>(runs_.size());
  vertices_.clear();
  runs_.clear();  // the textures are not held past the frame
  glDisable(GL_BLEND);
  // glClear obeys the depth mask, so a mask left off would keep a later clear from touching the
  // depth buffer. The depth test stays off.
  glDepthMask(GL_TRUE);
  return drawCalls;
}

}  // namespace engine::gl
