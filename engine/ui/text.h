#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/rect_transform.h"

namespace engine::text {
class Font;
}

namespace engine::ui {

enum class TextAlignment { Left, Center, Right };

// A line (or lines) of text inside its RectTransform, drawn with the default font.
class Text : public Component {
 public:
  using Component::Component;

  std::string text;  // UTF-8; '\n' breaks lines
  Color color{0, 0, 0, 1};
  float fontSize = 28;  // canvas units: the font's em size
  TextAlignment alignment = TextAlignment::Center;
  bool wrap = false;  // break lines at spaces to fit the width
  // A line too long for the width ends in "…" where it is cut (for one line that must not spill).
  bool ellipsis = false;

  // The text as a picture for the renderer: glyph coverage in the alpha channel of white texels,
  // rasterised at the given canvas scale (screen pixels per canvas unit) and placed within the
  // rectangle in screen pixels by the alignment, centred vertically. Rasterised again only when
  // the text, size, scale, alignment or (when wrapping) the rectangle's width change.
  struct Rendered {
    TexturePtr texture;  // none for empty text
    Rect screenRect;     // where the texture's texels go, one texel a screen pixel
  };
  Rendered rendered(float canvasScale) const;

  // The size the text needs in canvas units, to tell whether it fits its rectangle.
  Vec2 preferredSize() const;
  // The same at another width of its rectangle, canvas units.
  Vec2 preferredSizeAt(float width) const;
  // How wide another text would be on one line in this label's font and size, canvas units.
  float widthOf(std::string_view line) const;

  RectTransform* rectTransform() const;

  // The font every Text uses; set once at start-up.
  static void setDefaultFont(std::shared_ptr<text::Font> font);
  static const std::shared_ptr<text::Font>& defaultFont();

 private:
  // What the picture was made from besides the text: any change makes a new one.
  struct RenderKey {
    unsigned fontGeneration = 0;
    int pixelSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    float wrapWidth = 0;  // screen pixels, 0 when neither wrapping nor cutting
    friend bool operator==(const RenderKey&, const RenderKey&) = default;
  };

  RenderKey keyFor(float canvasScale, float wrapWidth) const;
  // The text as drawn: cut with an ellipsis to the width (screen pixels) when asked to.
  std::string shownText(const RenderKey& key) const;
  // The scale of the canvas the label is on, for measuring as it will be drawn.
  float canvasScale() const;
  // Screen pixels per unit of the label's own rectangle: the canvas's scale times that of the
  // parents between, so that the text of a panel scaled down to fit its room shrinks with it.
  float pixelsPerUnit(float canvasScale) const;

  mutable TexturePtr picture_;
  mutable std::string pictureText_;
  mutable RenderKey pictureKey_;
};

// Makes its label as tall as its wrapped text needs at the width its placement gives it: the text
// of a scroll view, which then scrolls over all of it.
class FitHeightToText : public LayoutRule {
 public:
  using LayoutRule::LayoutRule;
  void apply(const Rect& parentRect) override;
};

}  // namespace engine::ui
