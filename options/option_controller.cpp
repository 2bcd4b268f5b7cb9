#include "options/option_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "program/scene_wiring.h"

namespace Program::Option {

void OptionController::onStart() {
  SceneReferences(*this, "scenes/main_menu_scene.cpp").Need("options", options).Check();
  started = true;  // from here on the settings show what the file said, or their defaults
  std::optional<FileOption> read = FilersOption::LoadFile();
  if (!read || !read->Options) {
    fileOption = FileOption{};
    return;
  }
  fileOption = *read;
  // Settings are only ever added at the end of the list, so a file of an older list holds the
  // first ones: those take their values and the newer ones keep theirs.
  std::size_t stored = std::min(options.size(), fileOption.Options->size());
  for (std::size_t i = 0; i < stored; ++i) options[i]->SetOption((*fileOption.Options)[i]);
}

void OptionController::onDestroy() {
  // Ended before its first frame (the scene left at once): it read nothing and nothing could be
  // changed, so the stored settings are the ones to keep, not the defaults it holds.
  if (!started) return;
  std::vector<Boxed> values;
  for (const OptionObject* option : options) values.push_back(option->GetOption());
  fileOption = FileOption{std::move(values)};
  // The scene is ending and has no panel left to say it on: the log says it.
  try {
    FilersOption::SaveFile(fileOption);
  } catch (const engine::storage::StorageError& error) {
    engine::log::error(std::string("the options were not saved: ") + error.what());
  }
}

}  // namespace Program::Option
