#pragma once

#include <array>
#include <vector>

#include "editor/skin_layout.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "options/notice.h"
#include "program/body_parts.h"
#include "program/holder.h"
#include "program/storage_message.h"
#include "program/uv_panel.h"

namespace Program::UI {

// The skin's panel: buttons that hide or show each body part (with a marker while hidden), step
// through the ways of showing the two layers, switch the arms between classic and slim, open the
// UV view and carry the skin to the preview. It makes the holders that the skin, the preview
// hand-off and the tools read.
class BodyPanel : public engine::Component {
 public:
  using Component::Component;

  // A picture for each arms variant (SkinArms order), shown while the skin has those arms.
  struct ArmsPictures {
    engine::ui::Image* image = nullptr;
    std::array<engine::TexturePtr, Editor::kSkinArms.size()> pictures;
  };

  // Set in the scene.
  engine::ui::Button* renderButton = nullptr;
  engine::ui::Button* layerDownButton = nullptr;
  // The layer button's icon in each state (in the order of LayerShow): one is shown at a time.
  std::array<engine::ui::Image*, 3> layerImages{};
  Notice* notice = nullptr;  // says what the layer button's new state does
  engine::ui::Button* openUV = nullptr;
  engine::ui::Button* headButton = nullptr;
  engine::ui::Image* headImage = nullptr;
  engine::ui::Button* bodyButton = nullptr;
  engine::ui::Image* bodyImage = nullptr;
  engine::ui::Button* lhandButton = nullptr;
  engine::ui::Image* lhandImage = nullptr;
  engine::ui::Button* rhandButton = nullptr;
  engine::ui::Image* rhandImage = nullptr;
  engine::ui::Button* lfutButton = nullptr;
  engine::ui::Image* lfutImage = nullptr;
  engine::ui::Button* rfutButton = nullptr;
  engine::ui::Image* rfutImage = nullptr;
  engine::ui::Button* armsButton = nullptr;
  // The arms button's icon and the body-part icons, which show the figure with the skin's arms.
  std::vector<ArmsPictures> armsPictures;

  static DownLayer* LayerDown() { return Holder<DownLayer>::Get(); }
  static BodyParts* Parts() { return Holder<BodyParts>::Get(); }
  static Render* StartRender() { return Holder<Render>::Get(); }
  // Kept after the panel is gone, until the next body panel replaces it.
  static Editor::UVPanel* UVEditor() { return Holder<Editor::UVPanel>::Get(); }
  static BodyPanel* Singleton();
  // The registered one; a scene without it is wired wrong.
  static BodyPanel& Required();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void SetHead() { Parts()->SetIsHead(!Parts()->IsHead()); }
  void SetBody() { Parts()->SetIsBody(!Parts()->IsBody()); }
  void SetLHand() { Parts()->SetIsLHand(!Parts()->IsLHand()); }
  void SetRHand() { Parts()->SetIsRHand(!Parts()->IsRHand()); }
  void SetLFut() { Parts()->SetIsLFut(!Parts()->IsLFut()); }
  void SetRFut() { Parts()->SetIsRFut(!Parts()->IsRFut()); }
  void ShowLayerIcon();
  // Shows the arms the skin has now.
  void ShowArms();
};

}  // namespace Program::UI
