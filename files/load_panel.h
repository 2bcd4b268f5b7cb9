#pragma once

#include "engine/storage/device_files.h"
#include "files/file_panel.h"

namespace Program::UI {

// Lists the stored textures whose names contain the filter text, previews the chosen one when it
// has the current model's size, and loads it into the model; a second tap on the same row within
// doubleTapSeconds loads it at once.
class LoadPanel : public FilePanel {
 public:
  using FilePanel::FilePanel;

  // Set in the scene.
  ItemFile* takeFile = nullptr;
  Notice* editorNote = nullptr;  // says what became of a loaded file once the panel is shut
  engine::Color rowFace;        // of a row in the list
  engine::Color chosenRowFace;  // of the row whose file the preview offers
  float doubleTapSeconds = 0;

  void OpenCallBack() override;

 protected:
  SceneReferences NeedPanel(SceneReferences references) const override {
    return references.Need("takeFile", takeFile).Need("editorNote", editorNote);
  }
  engine::Event<>& OpenedBy(MenuPanel& menu) const override { return menu.LoadFile; }
  // Loads the chosen file into the current model, asking first when that loses unsaved changes.
  void Act() override;
  // Takes a PNG from the user's device into the store.
  void Device() override;
  bool Lists(const std::string& fileName) const override;
  void RowMade(ItemFile& row) override;
  void lateUpdate() override;

 private:
  // Offers the row's file, or says that it is not of the current model's size.
  void SetLoadFile(ItemFile& item);
  // Offers the file in the preview when it has the current model's size.
  bool Offer(const engine::TexturePtr& texture, const std::string& fileName);
  void Load(const engine::TexturePtr& picture, const std::string& fileName);
  void Took(const engine::storage::PickedFile& file);
  // Lists the stored files unfiltered and offers this one.
  void Show(const std::string& fileName);
  // Marks the row of the offered file; rows change files as the list scrolls.
  void MarkChosen();

  std::string lastTapped;  // the file of the row tapped last, and when
  double lastTappedAt = 0;
};

}  // namespace Program::UI
