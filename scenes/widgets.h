#pragma once

#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

// Where a rectangle sits in its parent: anchors, pivot, offset of the pivot and size.
struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100, 100};

  // A fixed-size rectangle whose pivot sits at the anchor point (both the same share of the parent).
  static Place at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, anchor, position, size};
  }
  // Fills the parent.
  static Place fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}; }
};

engine::GameObject& makeRect(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place);
engine::ui::Image& makeImage(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place, engine::Color color);
// A see-through image over the whole canvas that takes every press, so that nothing behind a
// modal panel reacts (the tools and the camera stay idle while it holds the selection). Put the
// panel's content below it: presses on the content that no widget takes reach it too.
engine::GameObject& makeModalBlocker(engine::Scene& scene, engine::Transform& parent);

// A button whose own image is its face.
engine::ui::Button& makeButton(engine::Scene& scene, engine::Transform& parent, std::string name,
                               const Place& place, engine::Color color);

}  // namespace scenes
