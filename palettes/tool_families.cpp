/*
 * Runs the tool buttons that stand for several tools each. Taps and choices change the shared tool
 * and brush size holders, and the events of those holders call Show, which redraws the buttons
 * from the current state. The index in open names the family whose choices are showing, and at
 * most one is open at a time. The tool and size holders must exist before onStart, which
 * subscribes to both.
 */
#include "palettes/tool_families.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "program/brush_size.h"
#include "program/holder.h"
#include "program/scene_wiring.h"

namespace Program::UI {

namespace {
Editor::Instruments& Tools() { return Holder<Editor::Instruments>::Required(); }
Editor::BrushSize& Size() { return Holder<Editor::BrushSize>::Required(); }

// A hidden object is never hit, even when the point lies within its rectangle.
bool Inside(const engine::GameObject& object, engine::Vec2 point) {
  auto* rect = object.getComponent<engine::ui::RectTransform>();
  return rect != nullptr && object.activeInHierarchy() && rect->screenRect().contains(point);
}
}  // namespace

void ToolFamilies::onStart() {
  SceneReferences(*this, "scenes/editor_panels.cpp")
      .Need("families", !families.empty() && std::all_of(families.begin(), families.end(),
                                                         [](const Family& f) {
                                                           // IconOf uses a tool's position to pick its icon, so
                                                           // the two lists must match in length; the start
                                                           // needs a first tool to choose.
                                                           return f.button != nullptr &&
                                                                  !f.tools.empty() &&
                                                                  f.icons.size() == f.tools.size();
                                                         }))
      .Need("previousTool", previousTool)
      .Need("previousIcon", previousIcon)
      .Check();
  for (std::size_t f = 0; f < families.size(); ++f) {
    Family& family = families[f];
    family.chosen = family.tools.front();
    int index = static_cast<int>(f);
    family.button->onClick.add([this, index] { Tap(index); });
    for (const Choice& choice : family.choiceButtons) {
      // The choice is copied into the handler, which outlives this loop.
      choice.button->onClick.add([this, index, choice] { Choose(index, choice); });
    }
    if (family.choices != nullptr) family.choices->setActive(false);
  }
  previousTool->onClick.add([] { Tools().TakePrevious(); });
  Tools().TakeInstrument.add(this, &ToolFamilies::Show);
  Size().EditSize.add(this, &ToolFamilies::Show);
  // Drawn once by hand, as the current tool may have been taken before the subscription above.
  Show();
}

void ToolFamilies::onDestroy() {
  // Get, not Required: the holders may already be dropped when the scene goes, and then there is
  // nothing to unsubscribe from.
  if (auto* tools = Holder<Editor::Instruments>::Get())
    tools->TakeInstrument.remove(this, &ToolFamilies::Show);
  if (auto* size = Holder<Editor::BrushSize>::Get())
    size->EditSize.remove(this, &ToolFamilies::Show);
}

void ToolFamilies::update() {
  // A press anywhere but on the open choices or their family's button closes them.
  if (open < 0 || !runtime().input().pointerWentDown()) return;
  engine::Vec2 point = runtime().input().pointerPosition();
  const Family& family = families[static_cast<std::size_t>(open)];
  // The family's own button is left out because its click reaches Tap. Closing here first would
  // make Tap find nothing open and open the choices again. The choices pointer is set here, since
  // Tap opens no family without one.
  if (!Inside(*family.choices, point) && !Inside(family.button->gameObject(), point)) Close();
}

int ToolFamilies::FamilyOf(Editor::Instrument tool) const {
  for (std::size_t f = 0; f < families.size(); ++f) {
    const auto& tools = families[f].tools;
    if (std::find(tools.begin(), tools.end(), tool) != tools.end()) return static_cast<int>(f);
  }
  return -1;
}

engine::TexturePtr ToolFamilies::IconOf(Editor::Instrument tool) const {
  int f = FamilyOf(tool);
  if (f < 0) return nullptr;
  const Family& family = families[static_cast<std::size_t>(f)];
  // FamilyOf has already found the tool in this family, so the search cannot run off the end; the
  // third tool gives icons[2].
  auto at = std::find(family.tools.begin(), family.tools.end(), tool) - family.tools.begin();
  return family.icons[static_cast<std::size_t>(at)];
}

void ToolFamilies::Tap(int index) {
  Family& family = families[static_cast<std::size_t>(index)];
  // With a tool of family 1 in use, a tap on button 0 takes family 0's chosen tool. The next tap
  // on it finds that family current and opens its choices, and a third closes them.
  if (FamilyOf(Tools().InstrumentTake()) != index) {
    Close();
    Tools().Take(family.chosen);
    return;
  }
  if (open == index) {
    Close();
  } else if (family.choices != nullptr) {
    // Hides whatever was open before the index is overwritten, since Close finds the object to
    // hide through it.
    Close();
    open = index;
    family.choices->setActive(true);
  }
}

void ToolFamilies::Choose(int index, const Choice& choice) {
  // A choice without a tool stands for a brush size and leaves the family's chosen tool alone.
  if (choice.tool != Editor::Instrument::None) {
    families[static_cast<std::size_t>(index)].chosen = choice.tool;
    Tools().Take(choice.tool);
  } else {
    Size().Set(choice.size);
  }
  Close();
  Show();
}

void ToolFamilies::Close() {
  if (open < 0) return;
  if (auto* choices = families[static_cast<std::size_t>(open)].choices) choices->setActive(false);
  open = -1;
}

void ToolFamilies::Show() {
  Editor::Instrument now = Tools().InstrumentTake();
  int current = FamilyOf(now);
  // A tool taken by another route, such as the previous-tool button, also becomes its family's
  // choice.
  if (current >= 0) families[static_cast<std::size_t>(current)].chosen = now;
  // Open choices do not outlast a change to another family's tool, or to one in no family.
  if (open >= 0 && open != current) Close();
  for (Family& family : families) {
    if (family.icon != nullptr)
      family.icon->sprite = engine::ui::Sprite::whole(IconOf(family.chosen));
    if (family.sizeLabel != nullptr) family.sizeLabel->text = std::to_string(Size().Size());
    for (const Choice& choice : family.choiceButtons) {
      // A tool is marked when it is its family's choice, even while another family's tool is in
      // use.
      bool inUse = choice.tool != Editor::Instrument::None ? choice.tool == family.chosen
                                                           : choice.size == Size().Size();
      auto* face = choice.button->gameObject().getComponent<engine::ui::Image>();
      if (face != nullptr) face->color = inUse ? markedFace : plainFace;
    }
  }
  // IconOf gives null for a tool in no family, which hides the image.
  engine::TexturePtr before = IconOf(Tools().Previous());
  previousIcon->gameObject().setActive(before != nullptr);
  if (before) previousIcon->sprite = engine::ui::Sprite::whole(before);
}

}  // namespace Program::UI
