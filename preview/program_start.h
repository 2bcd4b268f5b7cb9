#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/graphics/texture.h"
#include "options/notice.h"
#include "program/program_ui.h"

namespace Program {

// The editor scene's start-up: puts the work of the three models carried from the editor's last
// visit in this run (to the preview, to the main menu) back onto them. On the run's first visit it
// brings back what the copies of the program that ended left in their recovery folders: each
// model's newest picture onto the model, every other one that was not saved into the texture store
// as "recovered-<date>-<time>", with a note saying what came back and where.
class ProgramStart : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  UI::ProgramUI* programUI = nullptr;
  UI::Notice* notice = nullptr;
  // Stores a picture as a new texture under the name, or a numbered form of it; the file's name,
  // or none when every such name is taken. Throws engine::storage::StorageError.
  std::function<std::optional<std::string>(const engine::Texture&, const std::string&)>
      keepAsTexture;

  static ProgramStart* Singleton();
  // The registered one; a scene without it is wired wrong.
  static ProgramStart& Required();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  // The first visit of a run.
  void BringBackEnded();
};

}  // namespace Program
