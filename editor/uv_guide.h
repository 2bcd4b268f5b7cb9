#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/texel_faces.h"
#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Program::Editor {

class UV;

// What a flat view shows over its picture to say where a touch lands: the outlines of every face
// rectangle of the current model behind a switch (the skin's two layers in two colours), a line
// naming the part and side under the finger or the mouse, and, for a mouse, the texel under it.
class UVGuide : public engine::Component {
 public:
  using Component::Component;

  // Russian and English words.
  struct Words {
    std::string russian;
    std::string english;
  };

  // Set in the scene.
  UV* view = nullptr;
  engine::ui::Button* facesButton = nullptr;  // switches the outlines
  engine::ui::Image* facesOn = nullptr;       // shown while they are on
  std::vector<engine::ui::Image*> pictures;   // the pictures of the texture the view shows
  engine::ui::Text* placeLabel = nullptr;     // names what lies under the finger or the mouse
  engine::GameObject* placeBacking =
      nullptr;                              // the label's backing, shown while it names something
  engine::GameObject* texelMark = nullptr;  // the frame round the texel under the mouse
  engine::Color innerLine;                  // outlines of the inner layer (and of one-layer models)
  engine::Color outerLine;                  // outlines of the outer layer
  float lineWidth = 1;                      // of an outline, in the picture's units
  std::map<std::string, Words> names;       // of the parts ("rhand"), sides ("front") and layers

  // The name of a face in the language in use: "Right arm · front · outer layer".
  std::string NameOf(const TexelFaces::Face& face) const;
  // What the label says now (empty: nothing under the pointer).
  const std::string& Place() const { return placeLabel->text; }

 protected:
  void onStart() override;
  void update() override;

 private:
  struct Spot {
    engine::Vec2Int texel;
    const engine::ui::Image* picture;
  };
  std::optional<Spot> SpotUnderPointer() const;
  const TexelFaces* Faces() const;
  void EditFaces();
  void DrawOutlines(const TexelFaces& faces);
  void ShowTexelMark(const std::optional<Spot>& spot, bool mouse);
  const std::string& Word(const std::string& key) const;

  const TexelFaces* outlined = nullptr;          // the faces the outlines were drawn for
  std::vector<engine::GameObject*> outlineSets;  // one a picture
};

}  // namespace Program::Editor
