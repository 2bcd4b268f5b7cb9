/*
 * While the mouse may point at the model, casts a ray from it and lays a thin outline round the
 * texel it meets. From the hit triangle it solves how texture coordinates map to positions on the
 * part, places four bars with that map and sets them as one mesh. The mark object is made once, in
 * onStart, and starts hidden; its mesh is rebuilt only when the part, texel or triangle changes or
 * the mark was hidden.
 */
#include "editor/model_texel_mark.h"

#include <cmath>

#include "editor/shown_hit.h"
#include "editor/tool_actions.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "program/holder.h"
#include "program/uv_panel.h"

namespace Program::Editor {

void ModelTexelMark::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("camera", camera)
      .Need("eventSystem", eventSystem)
      .Need("colour", colour)
      .Check();
  mark = &scene().createObject("ModelTexelMark");
  frame = std::make_shared<engine::Mesh>();
  mark->addComponent<engine::MeshFilter>().mesh = frame;
  auto& renderer = mark->addComponent<engine::MeshRenderer>();
  renderer.material.mainTexture = colour;
  renderer.material.setTexture("_EmissionMap", colour);
  mark->setActive(false);
}

void ModelTexelMark::Hide() {
  if (mark->activeSelf()) mark->setActive(false);
}

void ModelTexelMark::update() {
  const engine::Input& input = runtime().input();
  UVPanel* flatView = Holder<UVPanel>::Get();
  engine::Vec2 pointer = input.pointerPosition();
  if (!input.pointerIsMouse() || (flatView != nullptr && flatView->IsActive()) ||
      eventSystem->imageAt(pointer) != nullptr) {
    Hide();
    return;
  }
  Model& model = Edited();
  auto hit = ShownHit(model, scene(), camera->screenPointToRay(pointer), mask);
  auto* collider = hit ? dynamic_cast<engine::MeshCollider*>(hit->collider) : nullptr;
  if (collider == nullptr || !collider->sharedMesh || hit->triangleIndex < 0) {
    Hide();
    return;
  }
  const engine::Mesh& mesh = *collider->sharedMesh;
  const auto& triangles = mesh.triangles();
  std::size_t t = 3 * static_cast<std::size_t>(hit->triangleIndex);
  engine::Vec3 p[3];
  engine::Vec2 q[3];
  for (std::size_t i = 0; i < 3; ++i) {
    auto v = static_cast<std::size_t>(triangles[t + i]);
    p[i] = mesh.vertices()[v];
    q[i] = mesh.uv()[v];
  }
  // The face's affine map from texture coordinates to the part's space, from its triangle.
  engine::Vec2 du1 = q[1] - q[0];
  engine::Vec2 du2 = q[2] - q[0];
  float det = du1.x * du2.y - du1.y * du2.x;
  // A triangle with no area in the texture has no inverse map, and the division by det below would
  // give no usable numbers.
  if (std::abs(det) < 1e-12f) {
    Hide();
    return;
  }
  engine::Vec3 dp1 = p[1] - p[0];
  engine::Vec3 dp2 = p[2] - p[0];
  // Solves dp1 = alongU * du1.x + alongV * du1.y, and the same for dp2. With du1 (0.25, 0), du2
  // (0, 0.25) and dp1 (4, 0, 0), det is 0.0625 and alongU is (16, 0, 0), so one texel of a 64-wide
  // texture is 0.25 units long.
  engine::Vec3 alongU = (dp1 * du2.y - dp2 * du1.y) * (1 / det);
  engine::Vec3 alongV = (dp2 * du1.x - dp1 * du2.x) * (1 / det);
  const engine::Texture& texture = *model.GetTexture();
  auto w = static_cast<float>(texture.width());
  auto h = static_cast<float>(texture.height());
  engine::Vec2Int texel = PixelUnderHit(model, *hit);
  Framed now{collider, texel, hit->triangleIndex};
  if (mark->activeSelf() && now == framed) return;  // the same texel: nothing to draw anew
  framed = now;
  // Outward: towards the side of the face the ray came from.
  engine::Vec3 normal = engine::cross(dp1, dp2).normalized();
  // The vertices are in the part's own space, so the camera's position is brought there before the
  // sides are compared.
  engine::Vec3 towardsRay =
      collider->transform().inverseTransformPoint(camera->transform().position()) - p[0];
  if (engine::dot(normal, towardsRay) < 0) normal = normal * -1.0f;
  // Takes texels, not texture coordinates: u = 8 on a 64-wide texture becomes 0.125.
  auto at = [&](float u, float v) {
    return p[0] + alongU * (u / w - q[0].x) + alongV * (v / h - q[0].y) + normal * lift;
  };
  auto x0 = static_cast<float>(texel.x);
  auto y0 = static_cast<float>(texel.y);
  float x1 = x0 + 1;
  float y1 = y0 + 1;
  float l = lineWidth;
  std::vector<engine::Vec3> vertices;
  std::vector<engine::Vec2> uv;
  std::vector<int> indices;
  // Four bars round the texel, each seen from both sides.
  auto bar = [&](float ua, float va, float ub, float vb) {
    // The bars share one vertex list, so each counts its corners from its own base: 0, 4, 8 and
    // 12.
    int base = static_cast<int>(vertices.size());
    for (engine::Vec3 corner : {at(ua, va), at(ub, va), at(ub, vb), at(ua, vb)}) {
      vertices.push_back(corner);
      uv.push_back({0.5f, 0.5f});
    }
    for (int i : {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}) indices.push_back(base + i);
  };
  // The first two bars run through the corners and the other two fit between them, so none
  // overlap. With x0 = 3, y0 = 5 and l = 0.1, the first spans 2.9 to 4.1 by 4.9 to 5.
  bar(x0 - l, y0 - l, x1 + l, y0);
  bar(x0 - l, y1, x1 + l, y1 + l);
  bar(x0 - l, y0, x0, y1);
  bar(x1, y0, x1 + l, y1);
  frame->set(std::move(vertices), std::move(uv), std::move(indices));
  // The mesh is built in the collider's space, so the mark must be its child to lie on the face
  // and follow it.
  if (mark->transform().parent() != &collider->transform())
    mark->transform().setParent(&collider->transform(), false);
  mark->transform().setLocalPosition({0, 0, 0});
  if (!mark->activeSelf()) mark->setActive(true);
}

}  // namespace Program::Editor
