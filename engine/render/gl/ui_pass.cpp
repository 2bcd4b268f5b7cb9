/*
 * Turns the active canvases into a flat list of clipped quads, then draws that list through one
 * batch. Gathering walks each canvas's object tree, passing the clip rectangle down and appending
 * quads back to front, and leaves the pass itself unchanged. Drawing first fills `placed_`, which
 * runs parallel to the frame by index, and then sends each quad to the batch as a solid, as a
 * piece of the atlas or with its own texture. The address of `white_` marks the solid ones.
 */
#include "engine/render/gl/ui_pass.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/text.h"

namespace engine::gl {

namespace {

std::vector<const ui::Canvas*> canvasesInOrder(const Scene& scene) {
  std::vector<const ui::Canvas*> canvases;
  for (const ui::Canvas* canvas : scene.componentsOfType<ui::Canvas>()) {
    if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
  }
  // Stable, so canvases of equal sorting order keep the order in which the scene lists them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto* a, const auto* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

// The sprite's texels as texture coordinates.
ui::Rect spriteUv(const ui::Sprite& sprite) {
  Vec2 size{static_cast<float>(sprite.texture->width()),
            static_cast<float>(sprite.texture->height())};
  // A texture without area would divide by zero below.
  if (size.x <= 0 || size.y <= 0) return {};
  return {{sprite.texels.min.x / size.x, sprite.texels.min.y / size.y},
          {sprite.texels.size.x / size.x, sprite.texels.size.y / size.y}};
}

constexpr ui::Rect kWholePicture{{0, 0}, {1, 1}};

// Rectangles that do not meet give a size of zero, not a negative one: spans 0..10 and 20..30 give
// lo 20, hi 10, width 0. Cutting such a result again keeps it empty.
ui::Rect intersect(const ui::Rect& a, const ui::Rect& b) {
  Vec2 lo{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
  Vec2 hi{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
  return {lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

// Adds a quad cut to the clip rectangle, its picture cut with it.
void addClipped(const TexturePtr& texture, ui::Rect rect, ui::Rect uv, Color color, bool sprite,
                const std::optional<ui::Rect>& clip, UiPass::Frame& frame) {
  if (clip) {
    ui::Rect cut = intersect(rect, *clip);
    if (cut.size.x <= 0 || cut.size.y <= 0) return;
    if (rect.size.x > 0 && rect.size.y > 0) {
      // The picture keeps its place: only the part inside the clip is drawn.
      Vec2 perUnit{uv.size.x / rect.size.x, uv.size.y / rect.size.y};
      // Measured from the uncut `rect`, so this comes before `rect` is replaced. A quad at x 100,
      // 200 wide, showing u 0..1 and clipped to 150..250, gets u 0.25 and width 100 / 200 = 0.5.
      uv = {{uv.min.x + (cut.min.x - rect.min.x) * perUnit.x,
             uv.min.y + (cut.min.y - rect.min.y) * perUnit.y},
            {cut.size.x * perUnit.x, cut.size.y * perUnit.y}};
    }
    rect = cut;
  }
  frame.push_back({TextureUse::of(texture), rect, uv, color, sprite});
}

// Texture coordinates of a picture (0..1 across it) as those of the place it has in an atlas.
ui::Rect within(const ui::Rect& place, const ui::Rect& uv) {
  // A place at x 0.5, 0.25 wide, turns u 0.25 of width 0.5 into 0.625 of width 0.125.
  return {{place.min.x + uv.min.x * place.size.x, place.min.y + uv.min.y * place.size.y},
          {uv.size.x * place.size.x, uv.size.y * place.size.y}};
}

}  // namespace

// `white_` has to stay declared before `batch_`, which is built from it.
UiPass::UiPass() : white_(std::make_shared<Texture>(1, 1)), batch_(white_) {
  white_->setPixel(0, 0, {1, 1, 1, 1});
  white_->setFilterMode(FilterMode::Point);
}

UiPass::Frame UiPass::gather(const Scene& scene) const {
  Frame frame;
  for (const ui::Canvas* canvas : canvasesInOrder(scene))
    gatherObject(canvas->transform(), canvas->scaleFactor(), std::nullopt, frame);
  return frame;
}

void UiPass::placeSprites(const Frame& frame) {
  auto placeAll = [&] {
    atlas_.beginPlacing();
    for (std::size_t i = 0; i < frame.size(); ++i) {
      const Quad& quad = frame[i];
      // Labels stay out, as each new text would take up more room; solids sample no texture.
      bool placeable = quad.sprite && quad.picture.texture != white_;
      placed_[i] = placeable ? atlas_.place(quad.picture.texture) : std::nullopt;
    }
  };
  placed_.resize(frame.size());
  placeAll();
  if (atlas_.ranOutOfRoom()) {
    // The sprites of frames before make room for this one's.
    atlas_.empty();
    // Places from the first pass went with the emptied atlas, so all are sought anew. A sprite
    // that still finds none keeps nullopt, and draw() uses its own texture.
    placeAll();
  }
}

int UiPass::draw(const Frame& frame, const Screen& screen, TextureCache& textures) {
  placeSprites(frame);
  batch_.begin(screen.width, screen.height, textures);
  // Quads blend over one another, so they go in frame order, not sorted by texture.
  for (std::size_t i = 0; i < frame.size(); ++i) {
    const Quad& quad = frame[i];
    if (quad.picture.texture == white_) {
      batch_.addSolid(quad.rect, quad.color);
    } else if (placed_[i]) {
      batch_.add(atlas_.texture(), quad.rect, within(*placed_[i], quad.uv), quad.color);
    } else {
      batch_.add(quad.picture.texture, quad.rect, quad.uv, quad.color);
    }
  }
  return batch_.end();
}

void UiPass::gatherObject(const Transform& object, float canvasScale,
                          const std::optional<ui::Rect>& clip, Frame& frame) const {
  const GameObject& owner = object.gameObject();
  // Ends the walk for the whole subtree, so children need no check of their ancestors.
  if (!owner.activeSelf()) return;
  for (const auto& component : owner.components()) {
    if (!component->enabled()) continue;
    if (const auto* image = dynamic_cast<const ui::Image*>(component.get())) {
      const ui::RectTransform* rect = image->rectTransform();
      if (rect == nullptr || image->color.a <= 0) continue;
      const ui::Sprite& sprite = image->sprite;
      if (sprite.texture) {
        addClipped(sprite.texture, rect->screenRect(), spriteUv(sprite), image->color, true, clip,
                   frame);
      } else {
        addClipped(white_, rect->screenRect(), kWholePicture, image->color, false, clip, frame);
      }
    }
    if (const auto* text = dynamic_cast<const ui::Text*>(component.get())) {
      ui::Text::Rendered rendered = text->rendered(canvasScale);
      if (rendered.texture) {
        addClipped(rendered.texture, rendered.screenRect, kWholePicture, text->color, false, clip,
                   frame);
      }
    }
  }
  // The mask narrows the clip for the children only; the object's own image and label were added
  // above under the clip it was given. Nested masks intersect, so an inner one cannot show what an
  // outer one hides.
  std::optional<ui::Rect> inner = clip;
  if (owner.getComponent<ui::Mask>() != nullptr) {
    if (const auto* rect = owner.getComponent<ui::RectTransform>()) {
      inner = clip ? intersect(*clip, rect->screenRect()) : rect->screenRect();
    }
  }
  for (const Transform* child : object.children()) gatherObject(*child, canvasScale, inner, frame);
}

}  // namespace engine::gl
