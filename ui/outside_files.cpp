/*
 * Takes a file path from outside, reads the file and turns it into either a library palette or a
 * model's texture, with a notice for the outcome. Open first tries the name as a palette's, then
 * decodes the bytes as a PNG and picks the target model by the picture's size. The last step,
 * loading the texture, is a closure: it runs at once when the target has nothing unsaved, and
 * otherwise is handed to a question. update feeds dropped files into Open and clears an old notice
 * when another centre panel opens.
 */
#include "ui/outside_files.h"

#include <filesystem>

#include "editor/edit_model.h"
#include "editor/model_kind.h"
#include "editor/open_files.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "engine/text/utf8.h"
#include "options/question.h"
#include "palettes/menu_paltira.h"
#include "palettes/palette_import.h"
#include "program/menu_panel.h"
#include "program/scene_wiring.h"

namespace Program::UI {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMaxShownCharacters = 60;

// The file's name as messages show it: no folders, no control characters, not too long.
std::string Shown(const fs::path& path) {
  namespace utf8 = engine::text::utf8;
  // One character more than is shown tells whether the name goes on.
  std::string shown = utf8::keepPrintable(path.filename().string(), kMaxShownCharacters + 1);
  // A name of 60 characters stays whole; one of 75 arrives here as 61, so it is cut to its first
  // 60 and gets the ellipsis. The cut goes by character offset, as a Cyrillic letter takes more
  // than one byte and must not be split.
  if (utf8::length(shown) > kMaxShownCharacters)
    shown = shown.substr(0, utf8::offsetOfCharacter(shown, kMaxShownCharacters)) + "…";
  return "\"" + shown + "\"";
}

std::string Size(int width, int height) {
  return std::to_string(width) + " × " + std::to_string(height);
}
std::string Size(engine::Vec2Int size) { return Size(size.x, size.y); }

// A picture refused for its size: what it is, then the sizes that open (the block's is the
// item's).
Message NotOfAModelsSize(const std::string& shown, const std::string& russianIs,
                         const std::string& englishIs) {
  // A 20 × 20 picture gives: Not opened: "a.png" is 20 × 20; pictures of 64 × 64 and 16 × 16 open.
  const std::string skin = Size(Editor::TextureSizeOf(Editor::ModelKind::Skin));
  const std::string item = Size(Editor::TextureSizeOf(Editor::ModelKind::Item));
  return {"Не открыто: " + shown + russianIs + "; открываются " + skin + " и " + item + ".",
          "Not opened: " + shown + englishIs + "; pictures of " + skin + " and " + item + " open."};
}

}  // namespace

void OutsideFiles::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("notice", notice)
      .Need("programUI", programUI)
      .Check();
}

void OutsideFiles::update() {
  CenterPanel* open = programUI->OpenedPanel();
  // Comparing with the last frame clears the notice once, on opening or on a change from one panel
  // to another, and lets a later message stand while the panel stays open. It runs before the
  // drops below, so it cannot wipe what they report in the same frame.
  if (open != nullptr && open != openBefore_.get()) notice->ShowPlain(Message{});
  openBefore_ = open;
  for (const std::string& path : runtime().input().filesDropped()) Open(path);
}

void OutsideFiles::Open(const std::string& pathText) {
  fs::path path(pathText);
  std::string shown = Shown(path);
  std::vector<std::uint8_t> bytes;
  try {
    bytes = engine::storage::readFile(path, engine::storage::kLargestReadFile);
  } catch (const engine::storage::StorageError& error) {
    // The log gets the technical reason, the user only the file's name.
    engine::log::error(error.what());
    notice->ShowWarning(
        {"Не открыто: " + shown + " не читается.", "Not opened: " + shown + " cannot be read."});
    return;
  }
  // The name alone decides this, so a file named as a palette is never tried as a picture, even
  // when its import fails.
  if (IsPaletteFileName(path.filename().string())) {
    PaletteImport imported = ImportPalette(path.filename().string(), bytes);
    Message said{imported.russian, imported.english};
    if (!imported.palitra) {
      notice->ShowWarning(said);
      return;
    }
    if (MenuPaltira* library = MenuPaltira::Singleton()) {
      library->NewTakePalitra(*imported.palitra);
      library->Refresh();
    }
    notice->ShowPlain(said);
    return;
  }
  auto decoded = engine::png::decode(bytes, Editor::kLargestTextureSide);
  if (auto* error = std::get_if<engine::png::DecodeError>(&decoded)) {
    engine::log::error("cannot open " + path.string() + ": " + error->message);
    // A picture over the side limit has its own message, which names the limit in place of the
    // picture's size; every other decoding error counts as not being a PNG.
    if (error->tooLarge) {
      std::string largest = Size(Editor::kLargestTextureSide, Editor::kLargestTextureSide);
      notice->ShowWarning(
          NotOfAModelsSize(shown, " больше " + largest, " is larger than " + largest));
      return;
    }
    notice->ShowWarning({"Не открыто: " + shown + " — не картинка PNG и не палитра.",
                         "Not opened: " + shown + " is neither a PNG picture nor a palette."});
    return;
  }
  engine::png::Image& image = std::get<engine::png::Image>(decoded);
  Editor::EditModel& models = Editor::EditModel::Required();
  MenuPanel& menu = MenuPanel::Required();
  const engine::Vec2Int given{image.width, image.height};
  // An old skin, the upper half of today's layout, opens converted.
  bool oldSkin = given == engine::Vec2Int{64, 32};
  // The model that will receive the picture, and the menu event that makes it current; take stays
  // null for the block, which is chosen only when it is current already.
  Editor::Model* target = nullptr;
  engine::Event<>* take = nullptr;
  if (given == Editor::TextureSizeOf(Editor::ModelKind::Skin) || oldSkin) {
    target = models.SkinModel();
    take = &menu.EditPlayer;
  } else if (given == Editor::TextureSizeOf(Editor::ModelKind::Item)) {
    // The block's pictures have the item's size: one opens on the block while it is current.
    bool onBlock = models.CurrentModel() == models.BlockModel();
    target = onBlock ? models.BlockModel() : models.ItemModel();
    take = onBlock ? nullptr : &menu.EditItem;
  } else {
    std::string size = Size(given);
    engine::log::error("cannot open " + path.string() + ": it is " + size);
    notice->ShowWarning(NotOfAModelsSize(shown, " — " + size, " is " + size));
    return;
  }
  auto picture = std::make_shared<engine::Texture>(image.width, image.height);
  // The pixels are moved out of image, so from here on only picture holds them.
  picture->setPixels(image.width, image.height, std::move(image.rgbaBottomUp));
  // Captures path, shown and picture by value, since the answer to the question can come after
  // this call has returned.
  auto open = [this, path, shown, picture, take, oldSkin] {
    // Raised before the model is looked up, because everything below acts on the current model and
    // not on target.
    if (take != nullptr) take->raise();
    Editor::Model& model = *Editor::EditModel::Required().CurrentModel();
    if (oldSkin) {
      model.LoadTexture(*Editor::WidenOldSkin(*picture), Editor::SkinArms::Classic);
    } else {
      model.LoadTexture(*picture);
    }
    model.SetOpenedFrom({path.string(), oldSkin});
    // The window's title names the file.
    Editor::OpenFiles::Kept().Stored(
        Editor::EditModel::Required().CurrentKind(),
        engine::text::utf8::keepPrintable(path.filename().string(), kMaxShownCharacters));
    engine::log::info("opened " + path.string() + (oldSkin ? ", converted from 64 x 32" : ""));
    if (oldSkin) {
      notice->ShowPlain(OldSkinConverted(shown));
    } else {
      notice->ShowPlain({"Открыто: " + shown + ".", "Opened " + shown + "."});
    }
  };
  // Asks the target, not the current model: a 64 × 64 picture dropped while the item is current
  // puts the skin's changes at stake.
  if (!target->HasUnsavedChanges()) {
    open();
    return;
  }
  // Asked over the model that would lose its changes.
  if (take != nullptr) take->raise();
  // When Ask returns false the question was not taken up, so the file is given up with a warning
  // and has to be opened again.
  if (!Question::Required().Ask(UnsavedChangesLost(shown), {"Открыть", "Open"}, open)) {
    notice->ShowWarning({"Не открыто: " + shown + " — сначала ответьте на вопрос.",
                         "Not opened: " + shown + "; answer the question first."});
  }
}

}  // namespace Program::UI
