#pragma once

#include "engine/core/event.h"

namespace Program::UI {

// Which body parts of the skin are shown; every set raises EditBodyParts, changed or not.
class BodyParts {
 public:
  static constexpr const char* kName = "body parts (BodyParts)";
  static constexpr const char* kMadeBy = "the body panel, BodyPanel, in scenes/editor_panels.cpp";
  engine::Event<> EditBodyParts;

  bool IsHead() const { return _isHead; }
  bool IsBody() const { return _isBody; }
  bool IsLHand() const { return _isLHand; }
  bool IsRHand() const { return _isRHand; }
  bool IsLFut() const { return _isLFut; }
  bool IsRFut() const { return _isRFut; }
  void SetIsHead(bool value) { Set(_isHead, value); }
  void SetIsBody(bool value) { Set(_isBody, value); }
  void SetIsLHand(bool value) { Set(_isLHand, value); }
  void SetIsRHand(bool value) { Set(_isRHand, value); }
  void SetIsLFut(bool value) { Set(_isLFut, value); }
  void SetIsRFut(bool value) { Set(_isRFut, value); }

 private:
  void Set(bool& flag, bool value) {
    flag = value;
    EditBody();
  }
  void EditBody() { EditBodyParts.raise(); }

  bool _isHead = true;
  bool _isBody = true;
  bool _isLHand = true;
  bool _isRHand = true;
  bool _isLFut = true;
  bool _isRFut = true;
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

  LayerShow Show() const { return _show; }
  // Whether only the lower layer is shown.
  bool Enable() const { return _show == LayerShow::InnerOnly; }
  void SetShow(LayerShow show) {
    _show = show;
    EditAction.raise();
  }
  // The state after this one, the last followed by the first.
  void Next() {
    SetShow(_show == LayerShow::Both         ? LayerShow::PaintOuter
            : _show == LayerShow::PaintOuter ? LayerShow::InnerOnly
                                             : LayerShow::Both);
  }

 private:
  LayerShow _show = LayerShow::Both;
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
