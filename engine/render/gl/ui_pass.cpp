#include "engine/render/gl/ui_pass.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine::gl {

namespace {

std::vector<const ui::Canvas*> canvasesInOrder(const Scene& scene) {
  std::vector<const ui::Canvas*> canvases;
  for (const ui::Canvas* canvas : scene.componentsOfType<ui::Canvas>()) {
    if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

// The sprite's texels as texture coordinates.
ui::Rect spriteUv(const ui::Sprite& sprite) {
  Vec2 size{static_cast<float>(sprite.texture->width()),
            static_cast<float>(sprite.texture->height())};
  if (size.x <= 0 || size.y <= 0) return {};
  return {{sprite.texels.min.x / size.x, sprite.texels.min.y / size.y},
          {sprite.texels.size.x / size.x, sprite.texels.size.y / size.y}};
}

constexpr ui::Rect kWholePicture{{0, 0}, {1, 1}};

}  // namespace

UiPass::UiPass() : white_(std::make_shared<Texture>(1, 1)) {
  white_->setPixel(0, 0, {1, 1, 1, 1});
  white_->setFilterMode(FilterMode::Point);
}

int UiPass::draw(const Scene& scene, const Screen& screen, TextureCache& textures) {
  batch_.begin(screen.width, screen.height, textures);
  for (const ui::Canvas* canvas : canvasesInOrder(scene))
    drawObject(canvas->transform(), canvas->scaleFactor());
  return batch_.end();
}

void UiPass::drawObject(const Transform& object, float canvasScale) {
  const GameObject& owner = object.gameObject();
  if (!owner.activeSelf()) return;
  for (const auto& component : owner.components()) {
    if (!component->enabled()) continue;
    if (const auto* image = dynamic_cast<const ui::Image*>(component.get())) {
      const ui::RectTransform* rect = image->rectTransform();
      if (rect == nullptr || image->color.a <= 0) continue;
      const ui::Sprite& sprite = image->sprite;
      if (sprite.texture) {
        batch_.add(sprite.texture, rect->screenRect(), spriteUv(sprite), image->color);
      } else {
        batch_.add(white_, rect->screenRect(), kWholePicture, image->color);
      }
    }
    if (const auto* text = dynamic_cast<const ui::Text*>(component.get())) {
      ui::Text::Rendered rendered = text->rendered(canvasScale);
      if (rendered.texture) {
        batch_.add(rendered.texture, rendered.screenRect, kWholePicture, text->color);
      }
    }
  }
  for (const Transform* child : object.children()) drawObject(*child, canvasScale);
}

}  // namespace engine::gl
