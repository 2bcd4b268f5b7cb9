#include "engine/render/gl/mesh_pass.h"

#include <array>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/render/gl/shader.h"

namespace engine::gl {

namespace {

// Light is reckoned at the vertices: the models are made of flat faces, which a directional light
// lights evenly. A face is lit on the side that the viewer sees, whichever way its triangles wind,
// so the inside of a see-through layer is lit as an inside.
constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;
uniform vec3 uTowardLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aNormal;
out vec2 vUv;
out vec3 vLightFront;
out vec3 vLightBack;
void main() {
  vUv = aUv;
  vec3 normal = uNormalMatrix * aNormal;
  float size = length(normal);  // 0 for a vertex of no triangle, or of degenerate ones
  float facing = size > 0.0 ? dot(normal, uTowardLight) / size : 0.0;
  vLightFront = uAmbient + uLightColor * max(facing, 0.0);
  vLightBack = uAmbient + uLightColor * max(-facing, 0.0);
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}
)";

// The cut-off lies halfway between the 8-bit alphas 0 and 1. An alpha of 1/255, about 0.0039, is
// above 0.00196 and is drawn, fully opaque, as the output alpha is fixed at 1.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D uAlbedo;
uniform sampler2D uEmission;
uniform vec3 uEmissionColor;
in vec2 vUv;
in vec3 vLightFront;
in vec3 vLightBack;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uAlbedo, vUv);
  if (albedo.a < 0.5 / 255.0) discard;
  // The normal follows the right-hand rule, so it points at the viewer where GL sees a front face.
  vec3 light = gl_FrontFacing ? vLightFront : vLightBack;
  fragColor = vec4(albedo.rgb * light + texture(uEmission, vUv).rgb * uEmissionColor, 1.0);
}
)";

// One texel gives the same colour at every texture coordinate, so a material lacking a texture can
// go through the same shader as the others.
TexturePtr solidTexture(Color32 color) {
  auto texture = std::make_shared<Texture>(1, 1);
  texture->setPixel(0, 0, toColor(color));
  texture->setFilterMode(FilterMode::Point);
  return texture;
}

// Takes the first match in the order the scene lists its components, skipping inactive ones; null
// when none is left.
template <class T>
const T* firstActive(const Scene& scene) {
  for (const T* component : scene.componentsOfType<T>()) {
    if (component->isActiveAndEnabled()) return component;
  }
  return nullptr;
}

// The shader's colours are vec3, so alpha is dropped here.
void setColor(GLint location, Color c) { glUniform3f(location, c.r, c.g, c.b); }

// Turns normals as the model turns its faces, also when it is scaled unevenly: the inverse
// transpose of the model's linear part.
std::array<float, 9> normalMatrix(const Mat4& model) {
  // Scaling x by 2 shows why the model matrix itself will not do: the normal (1,1,0) of a face
  // running along (1,-1,0) must stay perpendicular to (2,-1,0). The inverse transpose gives
  // (0.5,1,0), whose dot product with it is 1 - 1 = 0.
  Mat4 inverse = model.inverse();
  std::array<float, 9> m{};
  for (int column = 0; column < 3; ++column) {
    // The indices are swapped while reading, which does the transposing; the result is stored
    // column by column, as GL expects with GL_FALSE.
    for (int row = 0; row < 3; ++row) m[column * 3 + row] = inverse.at(column, row);
  }
  return m;
}

// The scene's first active light; without one the scene is unlit and meshes show their emission.
void gatherLight(const Scene& scene, MeshPass::Frame& frame) {
  const DirectionalLight* light = firstActive<DirectionalLight>(scene);
  // The frame's light and ambient colours stay at zero, which removes the albedo term in the
  // shader.
  if (light == nullptr) return;
  // The shader needs the way from the surface to the light, so light travelling along (0,-1,0)
  // becomes (0,1,0) and a face pointing up gets the full 1. It must be unit length, since the
  // shader divides by the length of the normal only.
  frame.towardLight = -light->direction().normalized();
  Color c = light->color;
  // The product is not clamped: a colour of 0.8 at intensity 2 is passed on as 1.6.
  frame.lightColor = {c.r * light->intensity, c.g * light->intensity, c.b * light->intensity, 1};
  frame.ambient = light->ambient;
}

}  // namespace

MeshPass::MeshPass()
    : program_(buildProgram(kVertexShader, kFragmentShader)),
      modelViewProjection_(uniformLocation(program_, "uModelViewProjection")),
      normalMatrix_(uniformLocation(program_, "uNormalMatrix")),
      albedo_(uniformLocation(program_, "uAlbedo")),
      emission_(uniformLocation(program_, "uEmission")),
      emissionColor_(uniformLocation(program_, "uEmissionColor")),
      towardLight_(uniformLocation(program_, "uTowardLight")),
      lightColor_(uniformLocation(program_, "uLightColor")),
      ambient_(uniformLocation(program_, "uAmbient")),
      white_(solidTexture({255, 255, 255, 255})),
      black_(solidTexture({0, 0, 0, 255})) {
  glUseProgram(program_.get());
  glUniform1i(albedo_, 0);
  glUniform1i(emission_, 1);
}

MeshPass::Frame MeshPass::gather(const Scene& scene, const Screen& screen) const {
  Frame frame;
  const Camera* camera = firstActive<Camera>(scene);
  // The default frame has a black background and no draws, so draw() still clears what was there
  // before.
  if (camera == nullptr) return frame;
  frame.background = camera->background;
  frame.hasCamera = true;
  frame.viewProjection = camera->projectionMatrix(screen) * camera->viewMatrix();
  gatherLight(scene, frame);
  for (const MeshRenderer* renderer : scene.componentsOfType<MeshRenderer>()) {
    if (!renderer->isActiveAndEnabled()) continue;
    const auto* filter = renderer->gameObject().getComponent<MeshFilter>();
    // Empty meshes are left out here, so each entry in the list becomes exactly one draw call.
    if (filter == nullptr || !filter->mesh || filter->mesh->triangles().empty()) continue;
    const Material& material = renderer->material;
    TexturePtr emission = material.texture("_EmissionMap");
    // The version is stored beside the pointer because a mesh edited in place keeps its address;
    // without it the frame would compare equal and the edit would not show.
    frame.draws.push_back(
        {.mesh = filter->mesh,
         .meshVersion = filter->mesh->version(),
         .albedo = TextureUse::of(material.mainTexture ? material.mainTexture : white_),
         .emission = TextureUse::of(emission ? emission : black_),
         .model = renderer->transform().localToWorld(),
         .emissionColor = material.emissionColor});
  }
  return frame;
}

int MeshPass::draw(const Frame& frame, TextureCache& textures, MeshCache& meshes) {
  Vec4 background = frame.background;
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glClearColor(background.x, background.y, background.z, background.w);
  glClearDepthf(1);
  // The stencil too, though nothing draws with it: where it shares its words with the depth
  // buffer (the window's on X11), clearing the depth alone keeps it, word by word.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  if (!frame.hasCamera) return 0;

  glUseProgram(program_.get());
  // The program keeps its uniforms from frame to frame, and the parts of a model mostly share
  // their turn and their emission: a uniform is sent only when it differs from what it holds.
  Light light{frame.towardLight, frame.lightColor, frame.ambient};
  if (light != lightSent_) {
    glUniform3f(towardLight_, light.towardLight.x, light.towardLight.y, light.towardLight.z);
    setColor(lightColor_, light.color);
    setColor(ambient_, light.ambient);
    lightSent_ = light;
  }
  for (const Frame::Draw& draw : frame.draws) {
    textures.bind(draw.albedo.texture, 0);
    textures.bind(draw.emission.texture, 1);
    Mat4 modelViewProjection = frame.viewProjection * draw.model;
    glUniformMatrix4fv(modelViewProjection_, 1, GL_FALSE, modelViewProjection.m.data());
    std::array<float, 9> normals = normalMatrix(draw.model);
    if (normals != normalsSent_) {
      glUniformMatrix3fv(normalMatrix_, 1, GL_FALSE, normals.data());
      normalsSent_ = normals;
    }
    if (draw.emissionColor != emissionSent_) {
      setColor(emissionColor_, draw.emissionColor);
      emissionSent_ = draw.emissionColor;
    }
    glDrawElements(GL_TRIANGLES, meshes.bind(draw.mesh), GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  return static_cast<int>(frame.draws.size());
}

}  // namespace engine::gl
