/*
 * Wires the editor's body buttons to state held outside the panel, in the DownLayer, BodyParts and
 * Render holders. onCreate registers the panel, checks its references, makes the holders, restores
 * the switches kept from the last editor and only then draws icons and markers from them. A click
 * changes the holder first and redraws from what the holder then says, so the pictures keep no
 * state of their own. The arms work the other way round: the skin owns them, and its ArmsChanged
 * event brings the redraw. onDestroy stores the switches before it drops the holders.
 */
#include "ui/body_panel.h"

#include "editor/edit_model.h"
#include "editor/uv_mode.h"
#include "engine/core/game_object.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"
#include "ui/carried_body_switches.h"

namespace Program::UI {

using Registration = Program::Singleton<BodyPanel>;

BodyPanel* BodyPanel::Singleton() { return Registration::Get(); }

BodyPanel& BodyPanel::Required() {
  return Registration::Required("BodyPanel", "scenes/editor_panels.cpp");
}

void BodyPanel::onCreate() {
  // A panel that is not accepted stops here, before it can make holders over those of the
  // registered one.
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/editor_panels.cpp")
      .Need("renderButton", renderButton)
      .Need("layerDownButton", layerDownButton)
      .Need("layerImages", layerImages)
      .Need("notice", notice)
      .Need("openUV", openUV)
      .Need("headButton", headButton)
      .Need("headImage", headImage)
      .Need("bodyButton", bodyButton)
      .Need("bodyImage", bodyImage)
      .Need("lhandButton", lhandButton)
      .Need("lhandImage", lhandImage)
      .Need("rhandButton", rhandButton)
      .Need("rhandImage", rhandImage)
      .Need("lfutButton", lfutButton)
      .Need("lfutImage", lfutImage)
      .Need("rfutButton", rfutButton)
      .Need("rfutImage", rfutImage)
      .Need("armsButton", armsButton)
      .Need("armsPictures", !armsPictures.empty())
      .Check();
  Holder<DownLayer>::Make();
  Holder<BodyParts>::Make();
  Holder<Render>::Make();
  Holder<Editor::UVPanel>::Make();
  // Must follow the Make calls, which create the objects it fills, and precede the icon and marker
  // setup below, which reads the restored state.
  CarriedBodySwitches::PutOn(*Parts(), *LayerDown());

  openUV->onClick.add([] { Editor::UVMode::Open(); });
  renderButton->onClick.add([] { StartRender()->StartRender(); });
  layerDownButton->onClick.add([this] {
    LayerDown()->Next();
    ShowLayerIcon();
    switch (LayerDown()->Show()) {
      case LayerShow::Both:
        notice->ShowPlain(Message{"Оба слоя: инструменты берут видимое",
                                  "Both layers: the tools take what you see"});
        break;
      case LayerShow::PaintOuter:
        notice->ShowPlain(Message{"Рисуем внешний слой; внутренний приглушён",
                                  "Painting the outer layer; the inner one dimmed"});
        break;
      case LayerShow::InnerOnly:
        notice->ShowPlain(Message{"Только внутренний слой", "The inner layer only"});
        break;
    }
  });
  ShowLayerIcon();

  struct PartButton {
    engine::ui::Button* button;
    engine::ui::Image* marker;
    void (BodyPanel::*toggle)();
    bool (BodyParts::*shown)() const;
  };
  // One row ties a part's button and marker to its toggle and its getter. Hiding a shown head, for
  // example, runs SetHead, IsHead turns false and the marker goes active.
  for (const PartButton& part : {
           PartButton{headButton, headImage, &BodyPanel::SetHead, &BodyParts::IsHead},
           PartButton{bodyButton, bodyImage, &BodyPanel::SetBody, &BodyParts::IsBody},
           PartButton{lhandButton, lhandImage, &BodyPanel::SetLHand, &BodyParts::IsLHand},
           PartButton{rhandButton, rhandImage, &BodyPanel::SetRHand, &BodyParts::IsRHand},
           PartButton{lfutButton, lfutImage, &BodyPanel::SetLFut, &BodyParts::IsLFut},
           PartButton{rfutButton, rfutImage, &BodyPanel::SetRFut, &BodyParts::IsRFut},
       }) {
    // The row is captured by value because the list it comes from is gone when the loop ends, long
    // before a click.
    part.button->onClick.add([this, part] {
      (this->*part.toggle)();
      part.marker->gameObject().setActive(!(Parts()->*part.shown)());
    });
    part.marker->gameObject().setActive(!(Parts()->*part.shown)());
  }
}

void BodyPanel::ShowLayerIcon() {
  // The state's number is the index of its icon, so LayerShow and layerImages must keep the same
  // order.
  auto shown = static_cast<std::size_t>(LayerDown()->Show());
  for (std::size_t i = 0; i < layerImages.size(); ++i)
    layerImages[i]->gameObject().setActive(i == shown);
}

void BodyPanel::onStart() {
  Editor::Skin& skin = *Editor::EditModel::Required().skinModel;
  armsButton->onClick.add([&skin] {
    skin.SwitchArms(skin.Arms() == Editor::SkinArms::Slim ? Editor::SkinArms::Classic
                                                          : Editor::SkinArms::Slim);
  });
  // Both live as long as the scene.
  skin.ArmsChanged.add(*this, [this] { ShowArms(); });
  // The event reports only later changes, so the first picture is drawn by hand.
  ShowArms();
}

void BodyPanel::ShowArms() {
  Editor::SkinArms arms = Editor::EditModel::Required().skinModel->Arms();
  for (const ArmsPictures& shown : armsPictures) {
    shown.image->sprite = engine::ui::Sprite::whole(shown.pictures[static_cast<std::size_t>(arms)]);
  }
}

void BodyPanel::onDestroy() {
  // A panel that was not the registered one leaves here, so the switches and holders of the live
  // panel stay untouched.
  if (!Registration::Unregister(*this)) return;
  // A panel whose wiring check failed made no holders and has no switches to keep.
  if (Parts() != nullptr) CarriedBodySwitches::Keep(*Parts(), *LayerDown());
  Holder<DownLayer>::Drop();
  Holder<BodyParts>::Drop();
  Holder<Render>::Drop();
}

}  // namespace Program::UI
