#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/skin_layout.h"
#include "editor/texel_faces.h"
#include "editor/texel_mirror.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

class UV;

// A model whose texture is painted: it owns the texture, shows it on its meshes, applies pixel
// writes, loads pictures of its size and keeps the undo history of its strokes.
class Model : public engine::Component {
 public:
  using Component::Component;

  // One history record: a snapshot of the texture taken when a stroke ends, or the picture the
  // first stroke of a history started from.
  class Story {
   public:
    engine::TexturePtr Save;
    SkinArms arms = SkinArms::Classic;  // the arms the picture is drawn for
  };

  // The last snapshots of one model, oldest first. A record is one snapshot of the texture, so
  // a full history of the skin holds 100 × 16 KiB, of the item and the block 100 × 1 KiB each.
  class History {
   public:
    static constexpr int MaxStory = 100;

    int CurrentStory() const { return currentStory_; }
    const std::vector<std::shared_ptr<Story>>& stories() const { return stories_; }

    // Appends a closed record, dropping what redo could still reach and the oldest beyond MaxStory.
    void AddSotry(std::shared_ptr<Story> stroy);
    // Keeps the picture a fresh history starts from as its first record, so that undo can go
    // back to it from the first stroke; a history that holds records already is left as it is.
    void StartFrom(engine::TexturePtr picture, SkinArms arms);
    // The record the texture shows; none in an empty history.
    const Story* Current() const;
    // Redo: shows the next snapshot in the texture.
    void NextStory(engine::Texture& texture);
    // Undo: shows the previous snapshot in the texture.
    void BreakSory(engine::Texture& texture);
    // Removes every record after index num.
    void ClearStory(int num);
    void ClearStory();

   private:
    std::vector<std::shared_ptr<Story>> stories_;
    int currentStory_ = 0;
  };

  // The file from outside the store that the picture was opened from (named on the command line
  // or dropped on the window).
  struct OpenedFile {
    std::string path;
    // The file was converted as it opened (an old 64 × 32 skin, now 64 × 64): writing the picture
    // back would replace it with a file of another layout, so it is never saved over unasked.
    bool convertedOnOpen = false;
    // The user agreed to replace the file: later saves back to it go without asking again.
    bool replaceAgreed = false;
  };

  // The picture and its history, carried to a model of the same kind in a later scene.
  struct Work {
    engine::TexturePtr picture;  // a copy, the model's own texture stays its own
    History history;
    SkinArms arms = SkinArms::Classic;
    engine::TexturePtr stored;  // the picture as last saved, loaded, opened or made new
    std::optional<OpenedFile> openedFrom;
  };

  // Raised after every finished change of the picture: a stroke's record closed, an undo or redo
  // that moved, a picture loaded, a new texture.
  engine::Event<> Changed;

  // Set in the scene.
  engine::Transform* baseModel = nullptr;
  std::vector<engine::MeshRenderer*> meshRenderers;
  engine::TexturePtr defaultTexture;
  UV* uv = nullptr;
  TexelMirrorPtr mirror;  // where mirror painting sends each texel; none: no mirror
  TexelFacesPtr faces;    // the rectangles its faces show

  void CreateNewTexture();
  // Writes each point's colour; the texture is marked for upload only when a texel changed.
  void UpdateTexture(const std::vector<engine::Vec2Int>& points,
                     const std::vector<engine::Color>& colors);
  // Loads a picture of the model's size, drawn for the arms that it shows.
  void LoadTexture(const engine::Texture& texture2D);
  void LoadTexture(const engine::Texture& texture2D, SkinArms arms);
  Work GetWork() const;
  // Where the picture came from, when it came from a file outside the store; a new texture or a
  // picture loaded from the store forgets it.
  const std::optional<OpenedFile>& OpenedFrom() const { return openedFrom; }
  void SetOpenedFrom(OpenedFile file) { openedFrom = std::move(file); }
  // Shows the work's picture and takes its history; work of another size is ignored.
  void PutWork(const Work& work);

  engine::TexturePtr GetTexture() const { return texture; }
  UV* GetUv() const { return uv; }
  const TexelMirror* GetMirror() const { return mirror.get(); }
  const TexelFaces* GetFaces() const { return faces.get(); }
  std::vector<engine::MeshPtr> GetMeshs() const;

  // A model that its wiring check switched off is never shown for editing.
  void ActiveEditor() {
    if (enabled()) ActiveEditorCallBack();
  }
  void DisableEditor() { DisableEditorCallBack(); }

  // Whether the picture differs from the one last saved, loaded, opened or made new: work that
  // replacing the picture would lose.
  bool HasUnsavedChanges() const;
  // The picture as it is now has been stored (saved to a file).
  void KeepAsStored();
  // The picture given was the one last stored (work brought back from an earlier run, which
  // differs from it where the user had not saved).
  void KeepAsStored(const engine::Texture& picture);

  bool IsWriteHistory() const { return isWriteHistory_; }
  void StartWriteHistory();
  void StopWriteHistory();
  // Drops the open record and shows the picture as it was when the record opened: a stroke that
  // turned out not to be painting leaves neither its texels nor a history step.
  void TakeBackWriteHistory();
  void NextStory();
  void BreakStory();
  const History& GetHistory() const { return history; }

  virtual void ActiveEditorCallBack() {}
  virtual void DisableEditorCallBack() {}
  virtual bool IsRotateCamera() const { return true; }
  virtual engine::Vec3 GetDefaultRotate() const { return {0, 0, 0}; }
  virtual engine::Vec2Int GetSizeTexture() const = 0;
  virtual engine::Vec3 Position() const;
  virtual float ScaleFactor() const = 0;
  // Whether a ray passes through this part of the model where its texel is transparent, as the
  // picture shows what lies beneath there: the skin's outer layer, over the inner one.
  virtual bool ShowsThrough(const engine::Collider&) const { return false; }
  // The arms the picture is drawn for; a model without arms has the classic layout.
  virtual SkinArms Arms() const { return SkinArms::Classic; }

 protected:
  void onCreate() override;
  // Adds the model's own references to the check made as it starts.
  virtual SceneReferences NeedParts(SceneReferences references) const { return references; }
  // The picture a new texture starts from.
  virtual engine::TexturePtr DefaultPicture() const { return defaultTexture; }
  // Shapes the model for pictures drawn for these arms (a record, a load, carried work).
  virtual void ShowArms(SkinArms) {}
  virtual SkinArms ArmsOfLoaded(const engine::Texture&) const { return SkinArms::Classic; }
  // Whether the model's layout shows the texel; writes on the others are dropped.
  virtual bool Shows(engine::Vec2Int) const { return true; }
  // Changes the picture as one history record: undo gives back the picture before it.
  template <class Change>
  void Record(Change change) {
    if (isWriteHistory_) return;
    history.StartFrom(CopyOfTexture(), Arms());
    change(*texture);
    texture->apply();
    auto story = std::make_shared<Story>();
    story->Save = CopyOfTexture();
    story->arms = Arms();
    history.AddSotry(std::move(story));
    Changed.raise();
  }

 private:
  void CreateNewHistory() { history = History{}; }
  engine::TexturePtr CopyOfTexture() const;
  // After undo or redo: the record shown may be drawn for other arms.
  void ShowCurrentArms();

  engine::TexturePtr texture;
  History history;
  engine::TexturePtr stored;
  bool isWriteHistory_ = false;
  std::shared_ptr<Story> storyWrite;
  engine::TexturePtr pictureBeforeWrite;  // while a record is open
  std::optional<OpenedFile> openedFrom;
};

}  // namespace Program::Editor
