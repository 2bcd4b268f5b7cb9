/*
 * Paints a model's picture in one texture and keeps snapshots for undo, a baseline for the unsaved
 * check and the file it was opened from. A stroke opens with StartWriteHistory, writes through
 * UpdateTexture and ends in StopWriteHistory, which adds a record, or in TakeBackWriteHistory,
 * which restores the earlier picture. Only CreateNewTexture makes a new texture object and hands
 * it to the materials; loads, undo and redo copy pixels into that same object. Changed is raised
 * last, once the model's state agrees.
 */
#include "editor/model.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

// A whole texture is copied pixel for pixel. Going through a PNG encoding and back, as the copy
// of a picture is often made, gives the same 8-bit pixels, only slower.

void Model::History::AddSotry(std::shared_ptr<Story> stroy) {
  if (!stroy || !stroy->Save) return;
  // A record added after an undo drops the redo tail: with five records and currentStory_ at 2,
  // records 0 to 2 stay and the new one becomes index 3.
  if (!stories_.empty() && currentStory_ < static_cast<int>(stories_.size()) - 1) {
    ClearStory(currentStory_);
  }
  stories_.push_back(std::move(stroy));
  currentStory_ = static_cast<int>(stories_.size()) - 1;
  // Past the limit the oldest record goes and every index moves down by one: 101 records become
  // 100, and currentStory_ ends at 99.
  if (static_cast<int>(stories_.size()) > MaxStory) {
    stories_.erase(stories_.begin());
    currentStory_ = static_cast<int>(stories_.size()) - 1;
  }
  engine::log::info("Add");
}

void Model::History::StartFrom(engine::TexturePtr picture, SkinArms arms) {
  if (!stories_.empty() || !picture) return;
  auto first = std::make_shared<Story>();
  first->Save = std::move(picture);
  first->arms = arms;
  stories_.push_back(std::move(first));
  currentStory_ = 0;
}

const Model::Story* Model::History::Current() const {
  if (stories_.empty()) return nullptr;
  return stories_[static_cast<std::size_t>(currentStory_)].get();
}

void Model::History::NextStory(engine::Texture& shown) {
  // At the newest record the index stays put, which is how Model::NextStory knows that nothing
  // moved.
  if (stories_.empty() || currentStory_ >= static_cast<int>(stories_.size()) - 1) return;
  ++currentStory_;
  shown.copyFrom(*stories_[currentStory_]->Save);
  shown.apply();
  engine::log::info("Next");
}

void Model::History::BreakSory(engine::Texture& shown) {
  if (currentStory_ < 1 || stories_.empty()) return;
  --currentStory_;
  shown.copyFrom(*stories_[currentStory_]->Save);
  shown.apply();
  engine::log::info("Back");
}

void Model::History::ClearStory(int num) {
  if (num + 1 < static_cast<int>(stories_.size())) stories_.resize(num + 1);
}

void Model::History::ClearStory() {
  stories_.clear();
  currentStory_ = 0;
}

void Model::onCreate() {
  // The picture first: whatever the scene lacks, the model holds one.
  if (!texture) CreateNewTexture();
  NeedParts(SceneReferences(*this, "scenes/editor_models.cpp")
                .Need("baseModel", baseModel)
                .Need("meshRenderers", meshRenderers)
                .Need("defaultTexture", defaultTexture)
                .Need("faces", faces))
      .Check();
  SceneReferences(*this, "scenes/uv_views_ui.cpp").Need("uv", uv).Check();
}

engine::TexturePtr Model::CopyOfTexture() const {
  auto copy = std::make_shared<engine::Texture>(texture->width(), texture->height());
  copy->copyFrom(*texture);
  return copy;
}

void Model::CreateNewTexture() {
  engine::Vec2Int size = GetSizeTexture();
  texture = std::make_shared<engine::Texture>(size.x, size.y);
  engine::TexturePtr start = DefaultPicture();
  if (start && start->width() == size.x && start->height() == size.y) texture->copyFrom(*start);
  texture->setFilterMode(engine::FilterMode::Point);
  texture->apply();
  for (engine::MeshRenderer* renderer : meshRenderers) {
    if (renderer == nullptr) continue;  // a scene wired wrong; its check names it
    renderer->material.mainTexture = texture;
    renderer->material.setTexture("_EmissionMap", texture);
  }
  CreateNewHistory();
  KeepAsStored();
  openedFrom.reset();
  Changed.raise();
}

void Model::UpdateTexture(const std::vector<engine::Vec2Int>& points,
                          const std::vector<engine::Color>& colors) {
  if (points.empty() || points.size() != colors.size() || !texture) return;
  bool changed = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // setPixel stands to the left of ||, so it still runs for each shown point once changed is
    // true; the other way round, only the first changed texel would be written.
    if (Shows(points[i]))
      changed = texture->setPixel(points[i].x, points[i].y, colors[i]) || changed;
  }
  // A tool held still writes the texels it wrote already: nothing to upload, nothing to draw.
  if (changed) texture->apply();
}

void Model::LoadTexture(const engine::Texture& texture2D) {
  LoadTexture(texture2D, ArmsOfLoaded(texture2D));
}

void Model::LoadTexture(const engine::Texture& texture2D, SkinArms arms) {
  // Checked before anything is touched: a picture of the wrong size leaves history, baseline and
  // openedFrom as they were and raises nothing.
  if (engine::Vec2Int{texture2D.width(), texture2D.height()} != GetSizeTexture()) return;
  ShowArms(arms);
  texture->copyFrom(texture2D);
  texture->apply();
  CreateNewHistory();
  KeepAsStored();
  openedFrom.reset();
  Changed.raise();
}

bool Model::HasUnsavedChanges() const {
  if (!texture) return false;
  if (!stored) return true;
  std::span<const std::uint8_t> now = texture->pixels();
  std::span<const std::uint8_t> then = stored->pixels();
  // Compares pixels, not strokes, so undoing back to the stored picture makes the model count as
  // unchanged again.
  return !std::equal(now.begin(), now.end(), then.begin(), then.end());
}

void Model::KeepAsStored() {
  if (texture) KeepAsStored(*texture);
}

void Model::KeepAsStored(const engine::Texture& picture) {
  // A fresh object each time: a Work shares the old stored pointer, and writing into it would
  // change the baseline that work carries.
  stored = std::make_shared<engine::Texture>(picture.width(), picture.height());
  stored->copyFrom(picture);
}

Model::Work Model::GetWork() const {
  // The picture is copied because painting goes on in the live texture; the history's records and
  // stored are shared, as this class does not write into them again.
  return {CopyOfTexture(), history, Arms(), stored, openedFrom};
}

void Model::PutWork(const Work& work) {
  if (engine::Vec2Int{work.picture->width(), work.picture->height()} != GetSizeTexture()) return;
  ShowArms(work.arms);
  texture->copyFrom(*work.picture);
  texture->apply();
  history = work.history;
  // Taken from the work, not set from its picture, so that unsaved changes still count as unsaved
  // in the new model.
  stored = work.stored;
  openedFrom = work.openedFrom;
  Changed.raise();
}

void Model::NextStory() {
  int before = history.CurrentStory();
  history.NextStory(*texture);
  if (history.CurrentStory() == before) return;
  ShowCurrentArms();
  Changed.raise();
}

void Model::BreakStory() {
  int before = history.CurrentStory();
  history.BreakSory(*texture);
  if (history.CurrentStory() == before) return;
  ShowCurrentArms();
  Changed.raise();
}

void Model::ShowCurrentArms() {
  if (const Story* shown = history.Current()) ShowArms(shown->arms);
}

std::vector<engine::MeshPtr> Model::GetMeshs() const {
  std::vector<engine::MeshPtr> meshes;
  for (engine::MeshRenderer* renderer : meshRenderers) {
    auto* filter = renderer->gameObject().getComponent<engine::MeshFilter>();
    // A renderer without a filter gives a null entry, so that indices keep matching meshRenderers.
    meshes.push_back(filter != nullptr ? filter->mesh : nullptr);
  }
  return meshes;
}

engine::Vec3 Model::Position() const { return transform().position(); }

void Model::StartWriteHistory() {
  if (isWriteHistory_) return;
  isWriteHistory_ = true;
  storyWrite = std::make_shared<Story>();
  // Taken before the stroke's first texel: TakeBackWriteHistory restores it, and StopWriteHistory
  // offers it as the history's first record.
  pictureBeforeWrite = CopyOfTexture();
}

void Model::StopWriteHistory() {
  if (!isWriteHistory_ || !storyWrite) return;
  isWriteHistory_ = false;
  engine::Vec2Int size = GetSizeTexture();
  storyWrite->Save = std::make_shared<engine::Texture>(size.x, size.y);
  storyWrite->Save->copyFrom(*texture);
  storyWrite->arms = Arms();
  // Must come before AddSotry, since it acts only on an empty history. The first stroke thus
  // leaves two records, the picture before at 0 and after at 1, and one undo shows the former;
  // later strokes add one each.
  history.StartFrom(std::move(pictureBeforeWrite), Arms());
  history.AddSotry(std::move(storyWrite));
  storyWrite = nullptr;
  pictureBeforeWrite = nullptr;
  Changed.raise();
}

void Model::TakeBackWriteHistory() {
  if (!isWriteHistory_ || !pictureBeforeWrite) return;
  isWriteHistory_ = false;
  storyWrite = nullptr;
  // Copied into the live texture, which the materials hold; no record is added and Changed is not
  // raised.
  texture->copyFrom(*pictureBeforeWrite);
  texture->apply();
  pictureBeforeWrite = nullptr;
}

}  // namespace Program::Editor
