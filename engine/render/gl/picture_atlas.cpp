/*
 * Packs small point-sampled pictures into one square texture and answers with the rectangle each
 * one occupies there. place() looks a picture up by its address and, on first sight, copies it
 * into a pixel array in main memory; texture() passes those pixels on later, so it has to be
 * called after the frame's placing. Room is handed out slot by slot and comes back only when
 * empty() resets the rows.
 */
#include "engine/render/gl/picture_atlas.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace engine::gl {

namespace {

constexpr int kBorder = 1;
constexpr int kTexel = 4;  // bytes

// Entries of pictures no longer in use go once there are this many.
constexpr std::size_t kMostEntries = 1024;

}  // namespace

PictureAtlas::PictureAtlas()
    : texture_(std::make_shared<Texture>(kSide, kSide)),
      pixels_(static_cast<std::size_t>(kSide) * kSide * kTexel) {
  texture_->setFilterMode(FilterMode::Point);
}

std::optional<ui::Rect> PictureAtlas::place(const TexturePtr& picture) {
  if (picture->filterMode() != FilterMode::Point || picture->width() > kLargestPicture ||
      picture->height() > kLargestPicture) {
    return std::nullopt;
  }
  auto found = entries_.find(picture.get());
  if (found != entries_.end() && found->second.source.expired()) {
    entries_.erase(found);  // another picture at the address of one that is gone
    found = entries_.end();
  }
  if (found != entries_.end()) {
    Entry& entry = found->second;
    // The outdated entry stays, without a rectangle, as a marker: were it erased, the next call
    // would copy the picture again and use up another slot.
    if (entry.version != picture->version()) entry.uv.reset();
    return entry.uv;
  }
  std::optional<ui::Rect> uv = copyIn(*picture);
  if (uv) {
    if (entries_.size() >= kMostEntries) {
      std::erase_if(entries_, [](const auto& e) { return e.second.source.expired(); });
    }
    entries_.emplace(picture.get(), Entry{picture, picture->version(), uv});
  }
  return uv;
}

std::optional<ui::Rect> PictureAtlas::copyIn(const Texture& picture) {
  const int width = picture.width();
  const int height = picture.height();
  const int slotWidth = width + 2 * kBorder;
  const int slotHeight = height + 2 * kBorder;
  // Seven pictures 32 texels wide take 34 columns each, up to column 238; an eighth would end at
  // 272, past 256, so it opens a new row above the tallest slot of this one.
  if (rowEnd_ + slotWidth > kSide) {
    rowBottom_ += rowHeight_;
    rowHeight_ = 0;
    rowEnd_ = 0;
  }
  if (rowBottom_ + slotHeight > kSide) {
    ranOutOfRoom_ = true;
    return std::nullopt;
  }
  const int left = rowEnd_;
  const int bottom = rowBottom_;
  rowEnd_ += slotWidth;
  rowHeight_ = std::max(rowHeight_, slotHeight);

  // The border repeats the nearest texel of the picture.
  std::span<const std::uint8_t> source = picture.pixels();
  for (int y = 0; y < slotHeight; ++y) {
    int fromRow = std::clamp(y - kBorder, 0, height - 1);
    for (int x = 0; x < slotWidth; ++x) {
      int fromColumn = std::clamp(x - kBorder, 0, width - 1);
      std::memcpy(&pixels_[(static_cast<std::size_t>(bottom + y) * kSide + left + x) * kTexel],
                  &source[(static_cast<std::size_t>(fromRow) * width + fromColumn) * kTexel],
                  kTexel);
    }
  }
  changed_ = true;
  constexpr float perTexel = 1.0f / kSide;
  // The rectangle leaves the border out: a 32 by 32 picture in the first slot has its corner at
  // 1/256 and a size of 32/256 = 0.125.
  return ui::Rect{{static_cast<float>(left + kBorder) * perTexel,
                   static_cast<float>(bottom + kBorder) * perTexel},
                  {static_cast<float>(width) * perTexel, static_cast<float>(height) * perTexel}};
}

// Rectangles handed out earlier are void after this, since new copies overwrite the old texels.
void PictureAtlas::empty() {
  // What changed stays known as changed; the rest goes with its place.
  std::erase_if(entries_, [](const auto& e) { return e.second.uv || e.second.source.expired(); });
  rowBottom_ = rowHeight_ = rowEnd_ = 0;
  ranOutOfRoom_ = false;
}

const TexturePtr& PictureAtlas::texture() {
  if (changed_) {
    texture_->setPixels(kSide, kSide, pixels_);
    texture_->apply();
    changed_ = false;
  }
  return texture_;
}

}  // namespace engine::gl
