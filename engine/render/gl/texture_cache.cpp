#include "engine/render/gl/texture_cache.h"

namespace engine::gl {

namespace {

GLint glFilter(FilterMode mode) { return mode == FilterMode::Point ? GL_NEAREST : GL_LINEAR; }

}  // namespace

TextureCache::Entry& TextureCache::entryFor(const TexturePtr& texture) {
  auto found = entries_.find(texture.get());
  if (found != entries_.end() && !found->second.source.expired()) return found->second;

  Entry fresh;
  fresh.source = texture;
  fresh.name = TextureName::create();
  glBindTexture(GL_TEXTURE_2D, fresh.name.get());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return entries_.insert_or_assign(texture.get(), std::move(fresh)).first->second;
}

void TextureCache::bind(const TexturePtr& texture, int unit) {
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  Entry& entry = entryFor(texture);
  glBindTexture(GL_TEXTURE_2D, entry.name.get());
  if (entry.filter != texture->filterMode()) {
    entry.filter = texture->filterMode();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, glFilter(*entry.filter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, glFilter(*entry.filter));
  }
  if (entry.version == texture->version()) return;
  entry.version = texture->version();
  const void* pixels = texture->pixels().data();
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
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gl
