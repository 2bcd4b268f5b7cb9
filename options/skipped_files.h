#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "program/storage_message.h"

namespace Program::UI {

// The files a panel's list could not read, so that none is left out without a word: a strip that
// says how many, shown while there are any, and a tap on it opens their names and why over the
// list; a tap there closes it. In the language chosen, following the switch while enabled.
class SkippedFiles : public engine::Component {
 public:
  using Component::Component;

  struct Skipped {
    std::string name;
    Message why;
  };

  // Set in the scene.
  engine::ui::Button* strip = nullptr;
  engine::ui::Text* count = nullptr;  // on the strip
  engine::ui::Button* details = nullptr;
  engine::ui::Text* detailsText = nullptr;  // on the details

  // A new listing: none is skipped yet.
  void Clear();
  // A file the list left out, once for each name.
  void Add(const std::string& name, const Message& why);
  const std::vector<Skipped>& Files() const { return files_; }
  bool DetailsShown() const;

 protected:
  void onCreate() override;
  void onStart() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Edit();

  std::vector<Skipped> files_;
};

}  // namespace Program::UI
