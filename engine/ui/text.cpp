#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {

struct DefaultFont {
  std::shared_ptr<text::Font> font;
  unsigned generation = 0;  // counts replacements, so labels redraw with a new font
  bool missingReported = false;
};

DefaultFont& defaultFontState() {
  static DefaultFont state;
  return state;
}

text::Alignment fontAlignment(TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return text::Alignment::Left;
    case TextAlignment::Center:
      return text::Alignment::Center;
    case TextAlignment::Right:
      return text::Alignment::Right;
  }
  return text::Alignment::Center;
}

// White texels whose alpha is the coverage, bottom row first as textures are.
TexturePtr toTexture(const text::Coverage& coverage) {
  if (coverage.width == 0 || coverage.height == 0) return nullptr;
  std::vector<std::uint8_t> rgba(coverage.alpha.size() * 4, 255);
  for (int y = 0; y < coverage.height; ++y) {
    const std::uint8_t* row = coverage.alpha.data() + (coverage.height - 1 - y) * coverage.width;
    for (int x = 0; x < coverage.width; ++x) rgba[(y * coverage.width + x) * 4 + 3] = row[x];
  }
  auto texture = std::make_shared<Texture>(coverage.width, coverage.height);
  texture->setPixels(coverage.width, coverage.height, std::move(rgba));
  texture->setFilterMode(FilterMode::Point);
  return texture;
}

// Whole pixels, so that each texel covers one screen pixel.
float placeAlong(float start, float space, float size, TextAlignment alignment) {
  switch (alignment) {
    case TextAlignment::Left:
      return std::round(start);
    case TextAlignment::Center:
      return std::round(start + (space - size) / 2);
    case TextAlignment::Right:
      return std::round(start + space - size);
  }
  return std::round(start);
}

}  // namespace

void Text::setDefaultFont(std::shared_ptr<text::Font> font) {
  DefaultFont& state = defaultFontState();
  state.font = std::move(font);
  ++state.generation;
}

const std::shared_ptr<text::Font>& Text::defaultFont() { return defaultFontState().font; }

RectTransform* Text::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

float Text::canvasScale() const {
  for (Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (auto* canvas = t->gameObject().getComponent<Canvas>()) return canvas->scaleFactor();
  }
  return 1;
}

float Text::pixelsPerUnit(float scale) const {
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    if (t->gameObject().getComponent<Canvas>() != nullptr) break;
    scale *= t->localScale().x;
  }
  return scale;
}

Text::RenderKey Text::keyFor(float scale, float wrapWidth) const {
  int pixelSize = static_cast<int>(
      std::lround(std::clamp(fontSize * scale, 1.0f, float{text::Font::kMaxPixelSize})));
  return {defaultFontState().generation, pixelSize, alignment, wrap || ellipsis ? wrapWidth : 0};
}

std::string Text::shownText(const RenderKey& key) const {
  if (!ellipsis || wrap) return text;
  text::Font& font = *defaultFont();
  text::TextStyle style{key.pixelSize, text::Alignment::Left, 0};
  auto fits = [&](std::string_view line) {
    return static_cast<float>(font.layout(line, style).width) <= key.wrapWidth;
  };
  if (fits(text)) return text;
  const std::string mark = "\u2026";
  std::vector<std::size_t> ends;  // where each whole character ends
  for (std::size_t at = 0; at < text.size();) {
    at = text::utf8::nextBoundary(text, at);
    ends.push_back(at);
  }
  auto startOf = [&](std::size_t characters) {
    return text.substr(0, characters == 0 ? 0 : ends[characters - 1]);
  };
  auto fitsWithMark = [&](std::size_t characters) { return fits(startOf(characters) + mark); };
  // The longest start that fits with the mark after it. With the program's font (DejaVu Sans,
  // kerned) a longer start is never narrower at any size, so the starts that fit come first: the
  // search doubles the start until one does not fit, then halves the gap, and lays out a few
  // starts no longer than twice the one kept. With a font where a longer start could be narrower,
  // the cut still fits, if perhaps shorter than it might be.
  std::size_t fitting = 0;            // characters of a start seen to fit
  std::size_t tooWide = ends.size();  // of one seen not to; the whole text does not even alone
  for (std::size_t probe = 1; probe < tooWide; probe *= 2) {
    if (!fitsWithMark(probe)) {
      tooWide = probe;
      break;
    }
    fitting = probe;
  }
  while (tooWide - fitting > 1) {
    std::size_t middle = fitting + (tooWide - fitting) / 2;
    if (fitsWithMark(middle)) {
      fitting = middle;
    } else {
      tooWide = middle;
    }
  }
  return startOf(fitting) + mark;
}

Text::Rendered Text::rendered(float scale) const {
  RectTransform* rt = rectTransform();
  Rect area = rt != nullptr ? rt->screenRect() : Rect{transform().position().xy(), {}};
  const std::shared_ptr<text::Font>& font = defaultFont();
  if (font == nullptr && !text.empty() && !defaultFontState().missingReported) {
    defaultFontState().missingReported = true;
    log::error("no default font is loaded: text labels stay empty");
  }
  if (font == nullptr || text.empty() || !(scale > 0)) return {nullptr, {area.center(), {}}};

  RenderKey key = keyFor(pixelsPerUnit(scale), area.size.x);
  if (pictureText_ != text || !(pictureKey_ == key)) {
    float wrapWidth = wrap ? key.wrapWidth : 0;
    picture_ = toTexture(
        font->render(shownText(key), {key.pixelSize, fontAlignment(alignment), wrapWidth}));
    pictureText_ = text;
    pictureKey_ = key;
  }
  if (picture_ == nullptr) return {nullptr, {area.center(), {}}};

  Vec2 size{static_cast<float>(picture_->width()), static_cast<float>(picture_->height())};
  Vec2 at{placeAlong(area.min.x, area.size.x, size.x, alignment),
          placeAlong(area.min.y, area.size.y, size.y, TextAlignment::Center)};
  return {picture_, {at, size}};
}

Vec2 Text::preferredSize() const {
  RectTransform* rt = rectTransform();
  return preferredSizeAt(rt != nullptr ? rt->rect().size.x : 0);
}

Vec2 Text::preferredSizeAt(float width) const {
  const std::shared_ptr<text::Font>& font = defaultFont();
  if (font == nullptr || text.empty()) return {};
  float scale = pixelsPerUnit(canvasScale());
  RenderKey key = keyFor(scale, width * scale);
  text::TextLayout laid =
      font->layout(text, {key.pixelSize, fontAlignment(alignment), wrap ? key.wrapWidth : 0});
  return Vec2{static_cast<float>(laid.width), static_cast<float>(laid.height)} / scale;
}

float Text::widthOf(std::string_view line) const {
  const std::shared_ptr<text::Font>& font = defaultFont();
  if (font == nullptr || line.empty()) return 0;
  float scale = pixelsPerUnit(canvasScale());
  RenderKey key = keyFor(scale, 0);
  return static_cast<float>(font->layout(line, {key.pixelSize, text::Alignment::Left, 0}).width) /
         scale;
}

void FitHeightToText::apply(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  auto* label = gameObject().getComponent<Text>();
  if (own == nullptr || label == nullptr) return;
  // Laid out before its own rectangle is, so the width comes from the placement.
  float width = parentRect.size.x * (own->anchorMax.x - own->anchorMin.x) + own->sizeDelta.x;
  own->sizeDelta.y = label->preferredSizeAt(width).y;
}

}  // namespace engine::ui
