/*
 * Keeps one GL texture per Texture address and brings it up to date at the moment it is bound.
 * bind() finds or makes the entry, compares its filter and version with the texture's, and sends
 * GL only what differs. The record of the active unit and of each unit's name is trusted instead
 * of asking GL, so it holds only as long as texture bindings change through this class.
 */
#include "engine/render/gl/texture_cache.h"

#include <stdexcept>
#include <string>

namespace engine::gl {

namespace {

GLint glFilter(FilterMode mode) { return mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR; }

}  // namespace

TextureCache::Entry& TextureCache::entryFor(const TexturePtr& texture, int unit) {
  auto found = entries_.find(texture.get());
  if (found != entries_.end() && !found->second.source.expired()) return found->second;
  if (found != entries_.end()) forgetBinding(found->second.name.get());  // its name goes below

  // The fresh entry has no version, no filter and no size, so bind() goes on to set its filter and
  // upload the picture.
  Entry fresh;
  fresh.source = texture;
  fresh.name = TextureName::create();
  bindName(fresh.name.get(), unit);
  // GL repeats textures by default, which would blend the opposite edge into the border texels
  // under linear filtering.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return entries_.insert_or_assign(texture.get(), std::move(fresh)).first->second;
}

void TextureCache::bindName(GLuint name, int unit) {
  // The unit is made active even when it already holds the name, because the parameter and upload
  // calls that follow in bind() act on the active unit.
  if (activeUnit_ != unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    activeUnit_ = unit;
  }
  if (boundName_[unit] != name) {
    glBindTexture(GL_TEXTURE_2D, name);
    boundName_[unit] = name;
  }
}

void TextureCache::bind(const TexturePtr& texture, int unit) {
  if (unit < 0 || unit >= kUnits) {
    throw std::logic_error("texture unit " + std::to_string(unit) +
                           " is not one the renderer uses");
  }
  Entry& entry = entryFor(texture, unit);
  // An empty optional is unequal to any value, so both tests are true for a new entry.
  bool refilter = entry.filter != texture->filterMode();
  bool upload = entry.version != texture->version();
  // A unit that holds the texture already is left alone, unless the texture is to be changed:
  // GL changes the texture of the active unit.
  if (!refilter && !upload && boundName_[unit] == entry.name.get()) return;
  bindName(entry.name.get(), unit);
  if (refilter) {
    entry.filter = texture->filterMode();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(*entry.filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(*entry.filter));
  }
  if (!upload) return;
  entry.version = texture->version();
  const void* pixels = texture->pixels().data();
  // A picture of unchanged size is written into the storage it has. One that grows from 64x64 to
  // 128x64 needs new storage, which glTexImage2D makes.
  if (entry.width == texture->width() && entry.height == texture->height()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels);
  } else {
    entry.width = texture->width();
    entry.height = texture->height();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry.width, entry.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
  }
}

void TextureCache::releaseUnused() {
  // Entries hold their textures weakly, so the cache does not keep a texture alive and an expired
  // source means that its last owner is gone.
  std::erase_if(entries_, [this](const auto& entry) {
    if (!entry.second.source.expired()) return false;
    forgetBinding(entry.second.name.get());
    return true;
  });
}

void TextureCache::forgetBinding(GLuint name) {
  // A deleted texture leaves its units bound to none, and GL may give its name to a new one.
  for (GLuint& bound : boundName_) {
    if (bound == name) bound = 0;
  }
}

}  // namespace engine::gl
