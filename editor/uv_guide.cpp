/*
 * Keeps a flat texture view's pointing aids in step with the pointer and the current model.
 * Starting checks the scene's references, lays an outline holder over each picture and listens for
 * the outline switch in UVPanel. While the view is open, update() redraws the outlines when the
 * model's faces object changes, turns the pointer into a texel, and from it places the mark, finds
 * the face and shows its name away from the pointer. Positions are shares of a picture used as
 * anchors.
 */
#include "editor/uv_guide.h"

#include "editor/edit_model.h"
#include "editor/uv.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "options/controller_laguage.h"
#include "program/holder.h"
#include "program/scene_wiring.h"
#include "program/uv_panel.h"

namespace Program::Editor {

namespace {

// Places a rectangle over the part of its parent from lo to hi (shares of the parent), grown or
// shrunk by `size` and set by `pivot` as anchors do.
void Span(engine::ui::RectTransform& rect, engine::Vec2 lo, engine::Vec2 hi, engine::Vec2 pivot,
          engine::Vec2 size) {
  rect.anchorMin = lo;
  rect.anchorMax = hi;
  rect.pivot = pivot;
  rect.anchoredPosition = {};
  rect.sizeDelta = size;
}

}  // namespace

void UVGuide::onStart() {
  SceneReferences(*this, "scenes/uv_views_ui.cpp")
      .Need("view", view)
      .Need("facesButton", facesButton)
      .Need("facesOn", facesOn)
      .Need("pictures", pictures)
      .Need("placeLabel", placeLabel)
      .Need("placeBacking", placeBacking)
      .Need("texelMark", texelMark)
      .Check();
  for (engine::ui::Image* picture : pictures) {
    engine::GameObject& set =
        scene().createObject(picture->gameObject().name() + "Faces", &picture->transform());
    auto& rect = set.addComponent<engine::ui::RectTransform>();
    // Stretched over the whole picture, so a face's shares of the texture serve directly as
    // anchors inside the set.
    Span(rect, {0, 0}, {1, 1}, {0.5f, 0.5f}, {});
    outlineSets.push_back(&set);
  }
  facesButton->onClick.add([] { Holder<UVPanel>::Required().ToggleFaces(); });
  Holder<UVPanel>::Required().EditFaces.add(this, &UVGuide::EditFaces);
  // The event reports later switches, so the present state is taken over here.
  EditFaces();
  placeBacking->setActive(false);
  texelMark->setActive(false);
}

const TexelFaces* UVGuide::Faces() const {
  Model* model = EditModel::Required().CurrentModel();
  // Gives null unless the current model's view is this one, so the view does not take up another
  // model's faces.
  return model != nullptr && model->GetUv() == view ? model->GetFaces() : nullptr;
}

void UVGuide::EditFaces() {
  bool shown = Holder<UVPanel>::Required().ShowFaces();
  facesOn->gameObject().setActive(shown);
  for (engine::GameObject* set : outlineSets) set->setActive(shown);
}

void UVGuide::DrawOutlines(const TexelFaces& faces) {
  auto w = static_cast<float>(faces.Width());
  auto h = static_cast<float>(faces.Height());
  for (engine::GameObject* set : outlineSets) {
    std::vector<engine::Transform*> old(set->transform().children().begin(),
                                        set->transform().children().end());
    for (engine::Transform* child : old) scene().destroy(child->gameObject());
    for (const TexelFaces::Face& face : faces.Faces()) {
      // Texels become shares: a face at x 8, 8 wide, on a 64-texel width runs from 0.125 to 0.25.
      engine::Vec2 lo{static_cast<float>(face.min.x) / w, static_cast<float>(face.min.y) / h};
      engine::Vec2 hi{static_cast<float>(face.min.x + face.size.x) / w,
                      static_cast<float>(face.min.y + face.size.y) / h};
      engine::Color colour = face.outer ? outerLine : innerLine;
      // An edge has no extent across its anchors, so `size` gives its thickness, and the pivot
      // makes it grow into the face: the left edge has pivot x 0 and widens to the right.
      // Adjoining faces thus keep their lines side by side.
      auto edge = [&](engine::Vec2 a, engine::Vec2 b, engine::Vec2 pivot, engine::Vec2 size) {
        engine::GameObject& line = scene().createObject("FaceLine", &set->transform());
        Span(line.addComponent<engine::ui::RectTransform>(), a, b, pivot, size);
        auto& image = line.addComponent<engine::ui::Image>();
        image.color = colour;
        image.raycastTarget = false;
      };
      edge(lo, {lo.x, hi.y}, {0, 0.5f}, {lineWidth, 0});
      edge({hi.x, lo.y}, hi, {1, 0.5f}, {lineWidth, 0});
      edge(lo, {hi.x, lo.y}, {0.5f, 0}, {0, lineWidth});
      edge({lo.x, hi.y}, hi, {0.5f, 1}, {0, lineWidth});
    }
  }
  outlined = &faces;
}

// The first touch counts before a mouse; a pointer that is neither gives no spot.
std::optional<UVGuide::Spot> UVGuide::SpotUnderPointer() const {
  const engine::Input& input = runtime().input();
  engine::Vec2 p;
  if (input.touchCount() > 0) {
    p = input.touch(0).position;
  } else if (input.pointerIsMouse()) {
    p = input.pointerPosition();
  } else {
    return std::nullopt;
  }
  // A zoomed picture reaches past the clipping area, and its hidden parts must not answer.
  if (view->zoom != nullptr && !view->zoom->area->screenRect().contains(p)) return std::nullopt;
  for (const engine::ui::Image* picture : pictures) {
    if (!picture->sprite.texture) continue;
    engine::Vec3 q = picture->transform().inverseTransformPoint({p.x, p.y, 0});
    engine::Vec2 size = picture->rectTransform()->rect().size;
    // The upper bounds are excluded, so the texel index stays below the texture's size: 150 of 200
    // units on 64 texels gives 48. A picture of no size is passed over before the division.
    if (q.x < 0 || q.y < 0 || q.x >= size.x || q.y >= size.y) continue;
    auto w = static_cast<float>(picture->sprite.texture->width());
    auto h = static_cast<float>(picture->sprite.texture->height());
    return Spot{{static_cast<int>(q.x / size.x * w), static_cast<int>(q.y / size.y * h)}, picture};
  }
  return std::nullopt;
}

const std::string& UVGuide::Word(const std::string& key) const {
  static const std::string none;
  auto found = names.find(key);
  if (found == names.end()) return none;
  return UI::ControllerLaguage::isActive() ? found->second.english : found->second.russian;
}

// An unknown part without a side gives an empty name, which update() treats as no face: the label
// hides.
std::string UVGuide::NameOf(const TexelFaces::Face& face) const {
  std::string name = Word(face.part);
  if (face.side.empty()) return name;
  return name + " · " + Word(face.side) + " · " + Word(face.outer ? "outer" : "inner");
}

void UVGuide::ShowTexelMark(const std::optional<Spot>& spot, bool mouse) {
  engine::GameObject& mark = *texelMark;
  if (!spot || !mouse) {
    mark.setActive(false);
    return;
  }
  const engine::Texture& texture = *spot->picture->sprite.texture;
  auto w = static_cast<float>(texture.width());
  auto h = static_cast<float>(texture.height());
  if (mark.transform().parent() != &spot->picture->transform())
    mark.transform().setParent(&spot->picture->transform(), false);
  // The mark covers one texel: x 8 of 64 spans 0.125 to 0.140625. As the picture's child it
  // follows the zoom.
  engine::Vec2 lo{static_cast<float>(spot->texel.x) / w, static_cast<float>(spot->texel.y) / h};
  Span(*mark.getComponent<engine::ui::RectTransform>(), lo, lo + engine::Vec2{1 / w, 1 / h},
       {0.5f, 0.5f}, {});
  mark.setActive(true);
}

void UVGuide::update() {
  if (!view->IsOpen()) return;
  const TexelFaces* faces = Faces();
  // Done even while the outlines are switched off, so that switching them on shows the right ones
  // at once.
  if (faces != nullptr && faces != outlined) DrawOutlines(*faces);
  std::optional<Spot> spot = SpotUnderPointer();
  ShowTexelMark(spot, runtime().input().pointerIsMouse());
  std::string place;
  if (spot && faces != nullptr) {
    int f = faces->FaceAt(spot->texel);
    if (f >= 0) place = NameOf(faces->Faces()[static_cast<std::size_t>(f)]);
  }
  if (place != placeLabel->text) placeLabel->text = place;
  placeBacking->setActive(!place.empty());
  if (place.empty()) return;
  // At the bottom of the view while the pointer is in its upper half, else at the top.
  auto* backing = placeBacking->getComponent<engine::ui::RectTransform>();
  engine::ui::Rect area = view->zoom->area->screenRect();
  bool pointerHigh = runtime().input().pointerPosition().y > area.min.y + area.size.y / 2;
  // Span() overwrites sizeDelta, so the backing's height is carried over.
  float height = backing->sizeDelta.y;
  if (pointerHigh) {
    Span(*backing, {0, 0}, {1, 0}, {0.5f, 0}, {0, height});
  } else {
    Span(*backing, {0, 1}, {1, 1}, {0.5f, 1}, {0, height});
  }
}

}  // namespace Program::Editor
