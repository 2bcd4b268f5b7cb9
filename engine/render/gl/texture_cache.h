#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/graphics/texture.h"
#include "engine/render/gl/gl.h"

namespace engine::gl {

// A texture as a frame draws it: its picture's version and its filter. Two frames that use equal
// textures look the same; holding the texture keeps its address from going to another.
struct TextureUse {
  TexturePtr texture;
  std::uint64_t version = 0;
  FilterMode filter = FilterMode::Bilinear;

  static TextureUse of(TexturePtr texture) {
    std::uint64_t version = texture->version();
    FilterMode filter = texture->filterMode();
    return {std::move(texture), version, filter};
  }
  friend bool operator==(const TextureUse&, const TextureUse&) = default;
};

// The GPU copies of textures. A texture is uploaded when first drawn and again whenever its
// version differs from the one uploaded; the copy of a texture that nobody refers to any more is
// freed by releaseUnused(). It binds every texture the renderer draws with, so it knows what each
// unit holds and leaves out the calls that would change nothing (each costs, in a browser most).
class TextureCache {
 public:
  // Binds the texture's copy to the given texture unit, uploading it first if needed. Point
  // textures are sampled nearest, the others bilinear; there are no mipmaps.
  void bind(const TexturePtr& texture, int unit);
  void releaseUnused();
  std::size_t residentCount() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Texture> source;
    TextureName name;
    std::optional<std::uint64_t> version;  // of the picture uploaded, none before the first
    std::optional<FilterMode> filter;
    int width = 0;
    int height = 0;
  };
  // The texture's entry; a new one is made bound to the unit.
  Entry& entryFor(const TexturePtr& texture, int unit);
  void bindName(GLuint name, int unit);
  // Before the texture of this name is deleted.
  void forgetBinding(GLuint name);

  static constexpr int kUnits = 2;  // as many as the renderer's shaders sample
  GLuint boundName_[kUnits] = {};
  int activeUnit_ = -1;  // none known yet
  // By address; an entry whose texture has died is stale even if a new texture took its address.
  std::unordered_map<const Texture*, Entry> entries_;
};

}  // namespace engine::gl
