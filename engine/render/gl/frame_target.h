#pragma once

#include "engine/graphics/texture.h"
#include "engine/render/gl/gl.h"

namespace engine::gl {

// The picture a frame is drawn into: colour and depth buffers of the screen's size, apart from the
// window's own. So the last frame can be read back at any time (after the window has presented
// it, too) and shown in a window of any size. Also binds and reads the window's own framebuffer,
// for frames drawn straight into it.
class FrameTarget {
 public:
  // Makes it the target of drawing, at the given size; its buffers follow size changes.
  void bind(int width, int height);
  // Copies the last frame into the window's framebuffer, scaled when the sizes differ.
  void present(int windowWidth, int windowHeight) const;
  // The last frame, bottom row first; throws std::logic_error before anything was drawn.
  TexturePtr readPixels() const;
  // Makes the window's framebuffer, of the given size, the target of drawing.
  static void bindWindow(int width, int height);
  // What the window's framebuffer holds, bottom row first.
  static TexturePtr readWindow(int width, int height);

 private:
  void allocate(int width, int height);

  FramebufferName framebuffer_;
  RenderbufferName color_;
  RenderbufferName depth_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine::gl
