#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace engine {

// The mesh an object shows.
class MeshFilter : public Component {
 public:
  using Component::Component;
  MeshPtr mesh;
};

// How a mesh is drawn: the main texture and further named textures ("_EmissionMap" among them).
// Texels with alpha 0 are cut out, so layered and see-through models show what lies beneath.
struct Material {
  TexturePtr mainTexture;
  // Multiplies the emission map: white shows it as it is; darker lets the scene's light show too.
  Color emissionColor{1, 1, 1, 1};
  std::map<std::string, TexturePtr, std::less<>> textures;

  void setTexture(std::string_view name, TexturePtr texture) {
    textures.insert_or_assign(std::string(name), std::move(texture));
  }
  TexturePtr texture(std::string_view name) const {
    auto it = textures.find(name);
    return it == textures.end() ? nullptr : it->second;
  }
};

// Draws the object's MeshFilter mesh with its material.
class MeshRenderer : public Component {
 public:
  using Component::Component;
  Material material;
};

}  // namespace engine
