#include "options/option_controller.h"

namespace Program::Option {

void OptionController::onStart() {
  std::optional<FileOption> read = FilersOption::LoadFile();
  if (!read || !read->Options || read->Options->size() != options.size()) {
    fileOption = FileOption{};
    return;
  }
  fileOption = *read;
  for (std::size_t i = 0; i < options.size(); ++i) options[i]->SetOption((*fileOption.Options)[i]);
}

void OptionController::onDestroy() {
  std::vector<Boxed> values;
  for (const OptionObject* option : options) values.push_back(option->GetOption());
  fileOption = FileOption{std::move(values)};
  FilersOption::SaveFile(fileOption);
}

}  // namespace Program::Option
