#include "engine/render/gl/mesh_pass.h"

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/gl/shader.h"

namespace engine::gl {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uModelViewProjection;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uAlbedo;
uniform sampler2D uEmission;
uniform float uLight;
in vec2 vUv;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uAlbedo, vUv);
  if (albedo.a < 0.5 / 255.0) discard;
  fragColor = vec4(albedo.rgb * uLight + texture(uEmission, vUv).rgb, 1.0);
}
)";

// The engine has no lights yet, and the editor wants none: its models show their texels exactly
// through the emission map.
constexpr float kUnlitScene = 0;

TexturePtr solidTexture(Color32 color) {
  auto texture = std::make_shared<Texture>(1, 1);
  texture->setPixel(0, 0, toColor(color));
  texture->setFilterMode(FilterMode::Point);
  return texture;
}

const Camera* firstActiveCamera(const Scene& scene) {
  for (const Camera* camera : scene.componentsOfType<Camera>()) {
    if (camera->isActiveAndEnabled()) return camera;
  }
  return nullptr;
}

}  // namespace

MeshPass::MeshPass()
    : program_(buildProgram(kVertexShader, kFragmentShader)),
      modelViewProjection_(uniformLocation(program_, "uModelViewProjection")),
      albedo_(uniformLocation(program_, "uAlbedo")),
      emission_(uniformLocation(program_, "uEmission")),
      light_(uniformLocation(program_, "uLight")),
      white_(solidTexture({255, 255, 255, 255})),
      black_(solidTexture({0, 0, 0, 255})) {}

int MeshPass::draw(const Scene& scene, const Screen& screen, TextureCache& textures,
                   MeshCache& meshes) {
  const Camera* camera = firstActiveCamera(scene);
  Vec4 background = camera != nullptr ? camera->background : Vec4{0, 0, 0, 1};
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glClearColor(background.x, background.y, background.z, background.w);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (camera == nullptr) return 0;

  glUseProgram(program_.get());
  glUniform1i(albedo_, 0);
  glUniform1i(emission_, 1);
  glUniform1f(light_, kUnlitScene);
  Mat4 viewProjection = camera->projectionMatrix(screen) * camera->viewMatrix();
  int drawCalls = 0;
  for (const MeshRenderer* renderer : scene.componentsOfType<MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const auto* filter = renderer->gameObject().getComponent<MeshFilter>();
    if (filter == nullptr || !filter->mesh || filter->mesh->triangles().empty()) continue;
    const Material& material = renderer->material;
    TexturePtr emission = material.texture("_EmissionMap");
    textures.bind(material.mainTexture ? material.mainTexture : white_, 0);
    textures.bind(emission ? emission : black_, 1);
    Mat4 modelViewProjection = viewProjection * renderer->transform().localToWorld();
    glUniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, modelViewProjection.m.data());
    glDrawElements(GL_TRIANGLES, meshes.bind(filter->mesh), GL_UNSIGNED_INT, nullptr);
    ++drawCalls;
  }
  glBindVertexArray(0);
  return drawCalls;
}

}  // namespace engine::gl
