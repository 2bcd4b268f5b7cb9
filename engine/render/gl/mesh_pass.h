#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/color.h"
#include "engine/graphics/mesh.h"
#include "engine/math/matrix.h"
#include "engine/render/gl/gl.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

// Draws the scene's meshes as its first active camera sees them, over the camera's background:
// depth-tested, texels of alpha 0 cut out (so layered and see-through models show what is beneath),
// colour = albedo × (ambient + the light's colour × how squarely the face seen meets it) +
// emission × the material's emission colour, lit by the scene's first active DirectionalLight
// (none: unlit, and the emission shows exactly).
class MeshPass {
 public:
  // What the pass draws in a frame, gathered before any GL call: a frame equal to the last one
  // need not be drawn again.
  struct Frame {
    struct Draw {
      MeshPtr mesh;
      std::uint64_t meshVersion = 0;
      TextureUse albedo;
      TextureUse emission;
      Mat4 model;
      Color emissionColor;
      friend bool operator==(const Draw&, const Draw&) = default;
    };
    Vec4 background{0, 0, 0, 1};
    bool hasCamera = false;
    Mat4 viewProjection;
    Vec3 towardLight;
    Color lightColor{0, 0, 0, 0};
    Color ambient{0, 0, 0, 0};
    std::vector<Draw> draws;
    friend bool operator==(const Frame&, const Frame&) = default;
  };

  MeshPass();
  Frame gather(const Scene& scene, const Screen& screen) const;
  // Returns the number of draw calls made.
  int draw(const Frame& frame, TextureCache& textures, MeshCache& meshes);

 private:
  ProgramName program_;
  GLint modelViewProjection_;
  GLint normalMatrix_;
  GLint albedo_;
  GLint emission_;
  GLint emissionColor_;
  GLint towardLight_;
  GLint lightColor_;
  GLint ambient_;
  TexturePtr white_;  // the albedo of a material without a main texture
  TexturePtr black_;  // the emission of a material without an emission map
  // What the program's uniforms hold.
  struct Light {
    Vec3 towardLight;
    Color color;
    Color ambient;
    friend bool operator==(const Light&, const Light&) = default;
  };
  std::optional<Light> lightSent_;
  std::optional<std::array<float, 9>> normalsSent_;
  std::optional<Color> emissionSent_;
};

}  // namespace engine::gl
