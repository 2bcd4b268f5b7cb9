/*
 * Collects the files a listing left out and shows them as a counted strip with a details view.
 * Clear starts a listing and Add extends it; both end in Edit, which rebuilds all the wording from
 * the stored list. The same Edit answers the language event, so each reason is kept in both
 * languages.
 */
#include "options/skipped_files.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "options/controller_laguage.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void SkippedFiles::onCreate() {
  SceneReferences(*this, "scenes/widgets.cpp")
      .Need("strip", strip)
      .Need("count", count)
      .Need("details", details)
      .Need("detailsText", detailsText)
      .Check();
}

void SkippedFiles::onStart() {
  strip->onClick.add([this] {
    details->gameObject().setActive(true);
    Edit();
  });
  // Only hides the view: the list stays, so the strip can open it again.
  details->onClick.add([this] { details->gameObject().setActive(false); });
  Edit();
}

void SkippedFiles::onEnable() {
  ControllerLaguage::EditLanguage().add(this, &SkippedFiles::Edit);
  // Catches up with a language switch made while this was disabled.
  Edit();
}

void SkippedFiles::onDisable() {
  ControllerLaguage::EditLanguage().remove(this, &SkippedFiles::Edit);
}

void SkippedFiles::Clear() {
  files_.clear();
  details->gameObject().setActive(false);
  Edit();
}

void SkippedFiles::Add(const std::string& name, const Message& why) {
  bool known = std::any_of(files_.begin(), files_.end(),
                           [&name](const Skipped& file) { return file.name == name; });
  // The first reason given for a name stays; a later one is dropped.
  if (known) return;
  files_.push_back({name, why});
  Edit();
}

bool SkippedFiles::DetailsShown() const { return details->gameObject().activeSelf(); }

void SkippedFiles::Edit() {
  if (strip == nullptr) return;  // wired wrong: the check said so
  strip->gameObject().setActive(!files_.empty());
  // With no files the strip is hidden too, so open details would be left with only their heading.
  if (files_.empty()) details->gameObject().setActive(false);
  bool english = ControllerLaguage::isActive();
  std::string number = std::to_string(files_.size());
  count->text = english ? "Files not read: " + number + ". Tap to see which."
                        : "Не прочитано файлов: " + number + ". Нажмите, чтобы увидеть какие.";
  // Two files give three lines: the heading, then a name and reason for each.
  std::string lines = english ? "Not read:" : "Не прочитаны:";
  for (const Skipped& file : files_)
    lines += "\n" + file.name + ": " + (english ? file.why.english : file.why.russian);
  detailsText->text = lines;
}

}  // namespace Program::UI
