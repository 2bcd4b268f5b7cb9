/*
 * Draws a frame off screen, then copies it to the window or reads it back. bind() compares the
 * size asked for with the stored one and has allocate() remake the buffers when they differ;
 * present() and readPixels() then work from that same framebuffer and stored size. One local
 * function does the reading for both the target's own framebuffer and the window's, which is name
 * 0.
 */
#include "engine/render/gl/frame_target.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine::gl {

void FrameTarget::allocate(int width, int height) {
  // Assigning a new name deletes the object held before, so a resize frees the old buffers here.
  framebuffer_ = FramebufferName::create();
  color_ = RenderbufferName::create();
  depth_ = RenderbufferName::create();
  glBindRenderbuffer(GL_RENDERBUFFER, color_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.get());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.get());
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // With the name back at 0, the next bind() allocates again and present() returns without
    // touching the window.
    framebuffer_.reset();
    width_ = height_ = 0;
    throw std::runtime_error("cannot make a " + std::to_string(width) + " x " +
                             std::to_string(height) + " frame buffer (status " +
                             std::to_string(status) + ")");
  }
  width_ = width;
  height_ = height;
}

void FrameTarget::bind(int width, int height) {
  if (framebuffer_.get() == 0 || width != width_ || height != height_) allocate(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.get());
  glViewport(0, 0, width_, height_);
}

void FrameTarget::present(int windowWidth, int windowHeight) const {
  if (framebuffer_.get() == 0) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.get());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // At equal sizes each pixel maps onto one pixel, so nearest filtering copies it unchanged;
  // linear filtering smooths a scaled copy.
  bool sameSize = windowWidth == width_ && windowHeight == height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    sameSize ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

namespace {

TexturePtr readFramebuffer(GLuint framebuffer, int width, int height) {
  // Widening the first factor makes the whole product a size_t, so a large picture does not
  // overflow int.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  // A row of four-byte pixels is a multiple of 4 long, so no padding is written: 3 pixels take 12
  // bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  auto frame = std::make_shared<Texture>(width, height);
  frame->setPixels(width, height, std::move(pixels));
  return frame;
}

}  // namespace

TexturePtr FrameTarget::readPixels() const {
  if (framebuffer_.get() == 0) throw std::logic_error("no frame has been drawn yet");
  return readFramebuffer(framebuffer_.get(), width_, height_);
}

void FrameTarget::bindWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

TexturePtr FrameTarget::readWindow(int width, int height) { return readFramebuffer(0, width, height); }

}  // namespace engine::gl
