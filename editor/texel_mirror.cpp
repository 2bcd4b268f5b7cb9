/*
 * Holds a table that maps each texel to at most one partner, stored as row-by-row indices. Send
 * fills it and Partner reads it. A texel outside the texture is an error when the table is built,
 * but simply has no partner when it is looked up.
 */
#include "editor/texel_mirror.h"

#include <stdexcept>
#include <string>

namespace Program::Editor {

TexelMirror::TexelMirror(int width, int height)
    : width_(width), height_(height), partner_(static_cast<std::size_t>(width * height), -1) {}

bool TexelMirror::Inside(engine::Vec2Int texel) const {
  return texel.x >= 0 && texel.y >= 0 && texel.x < width_ && texel.y < height_;
}

void TexelMirror::Send(engine::Vec2Int from, engine::Vec2Int to) {
  if (!Inside(from) || !Inside(to)) {
    throw std::logic_error("TexelMirror::Send: (" + std::to_string(from.x) + ", " +
                           std::to_string(from.y) + ") -> (" + std::to_string(to.x) + ", " +
                           std::to_string(to.y) + ") lies outside the " + std::to_string(width_) +
                           " x " + std::to_string(height_) + " texture; fix the scene's mirror");
  }
  // The link is one-way, so a symmetric pair needs two calls; a repeated call replaces the earlier
  // partner.
  partner_[static_cast<std::size_t>(Index(from))] = Index(to);
}

std::optional<engine::Vec2Int> TexelMirror::Partner(engine::Vec2Int texel) const {
  if (!Inside(texel)) return std::nullopt;
  int partner = partner_[static_cast<std::size_t>(Index(texel))];
  if (partner < 0) return std::nullopt;
  // Reverses Index: at width 64, texel (3, 2) is stored as 131, and 131 % 64 = 3, 131 / 64 = 2.
  return engine::Vec2Int{partner % width_, partner / width_};
}

}  // namespace Program::Editor
