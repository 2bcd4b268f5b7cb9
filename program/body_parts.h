#pragma once

#include "engine/core/event.h"

namespace Program::UI {

// Which body parts of the skin are shown; every set raises EditBodyParts, changed or not.
class BodyParts {
 public:
  static constexpr const char* kName = "body parts (BodyParts)";
  static constexpr const char* kMadeBy = "the body panel, BodyPanel, in scenes/editor_panels.cpp";
  engine::Event<> EditBodyParts;

  // The switches as one value, which the run carries from editor to editor whole: a switch added
  // here is carried with the others.
  struct Shown {
    bool _isHead = true;
    bool _isBody = true;
    bool _isLHand = true;
    bool _isRHand = true;
    bool _isLFut = true;
    bool _isRFut = true;
  };

  bool IsHead() const { return shown._isHead; }
  bool IsBody() const { return shown._isBody; }
  bool IsLHand() const { return shown._isLHand; }
  bool IsRHand() const { return shown._isRHand; }
  bool IsLFut() const { return shown._isLFut; }
  bool IsRFut() const { return shown._isRFut; }
  void SetIsHead(bool value) { Set(shown._isHead, value); }
  void SetIsBody(bool value) { Set(shown._isBody, value); }
  void SetIsLHand(bool value) { Set(shown._isLHand, value); }
  void SetIsRHand(bool value) { Set(shown._isRHand, value); }
  void SetIsLFut(bool value) { Set(shown._isLFut, value); }
  void SetIsRFut(bool value) { Set(shown._isRFut, value); }

  const Shown& State() const { return shown; }
  void SetState(const Shown& value) {
    shown = value;
    EditBody();
  }

 private:
  void Set(bool& flag, bool value) {
    flag = value;
    EditBody();
  }
  void EditBody() { EditBodyParts.raise(); }

  Shown shown;
};

// How the skin shows its two layers, in the order the layer button steps through them: both (a
// ray passes through the outer layer's transparent texels), the outer layer to paint on (the
// inner one dimmed, every ray stops at the outer one), and the inner layer alone.
enum class LayerShow { Both, PaintOuter, InnerOnly };

// The skin's layer switch; every set raises EditAction.
class DownLayer {
 public:
  static constexpr const char* kName = "outer layer switch (DownLayer)";
  static constexpr const char* kMadeBy = "the body panel, BodyPanel, in scenes/editor_panels.cpp";
  engine::Event<> EditAction;

  // The switch as one value, carried from editor to editor whole like BodyParts::Shown.
  struct Shown {
    LayerShow _show = LayerShow::Both;
  };

  LayerShow Show() const { return shown._show; }
  // Whether only the lower layer is shown.
  bool Enable() const { return shown._show == LayerShow::InnerOnly; }
  void SetShow(LayerShow show) {
    shown._show = show;
    EditAction.raise();
  }

  const Shown& State() const { return shown; }
  void SetState(const Shown& value) {
    shown = value;
    EditAction.raise();
  }
  // The state after this one, the last followed by the first.
  void Next() {
    SetShow(shown._show == LayerShow::Both         ? LayerShow::PaintOuter
            : shown._show == LayerShow::PaintOuter ? LayerShow::InnerOnly
                                                   : LayerShow::Both);
  }

 private:
  Shown shown;
};

// The request to carry the skin into the preview scene.
class Render {
 public:
  static constexpr const char* kName = "preview request (Render)";
  static constexpr const char* kMadeBy = "the body panel, BodyPanel, in scenes/editor_panels.cpp";
  engine::Event<> StartRenderEvent;
  void StartRender() { StartRenderEvent.raise(); }
};

}  // namespace Program::UI
