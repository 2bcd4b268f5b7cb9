/*
 * Casts a ray whose filter looks up the texel under a hit and lets the ray go on when its alpha is
 * 0.
 */
#include "editor/shown_hit.h"

#include "editor/tool_actions.h"

namespace Program::Editor {

std::optional<engine::RaycastHit> ShownHit(const Model& model, const engine::Scene& scene,
                                           const engine::Ray& ray, engine::LayerMask mask) {
  auto shown = [&model](const engine::RaycastHit& hit) {
    // The null test comes first because ShowsThrough takes a reference.
    if (hit.collider == nullptr || !model.ShowsThrough(*hit.collider)) return true;
    engine::Vec2Int pixel = PixelUnderHit(model, hit);
    return model.GetTexture()->getPixel32(pixel.x, pixel.y).a > 0;
  };
  return engine::raycast(scene, ray, engine::kInfinity, mask, shown);
}

}  // namespace Program::Editor
