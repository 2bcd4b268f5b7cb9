/*
 * Puts unsaved work back onto the models when the editor scene starts. Work carried over within
 * the run comes first; if there is none, copies left by ended runs are brought back. For each
 * model kind one such picture goes onto the model and other unsaved ones are kept as textures. The
 * old folders are removed once that has succeeded, and a notice tells the user what came back.
 */
#include "preview/program_start.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <vector>

#include "editor/carried_work.h"
#include "editor/edit_model.h"
#include "editor/open_files.h"
#include "editor/recovery_files.h"
#include "engine/core/log.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program {

using Registration = Program::Singleton<ProgramStart>;
using Editor::CarriedWork;
using Editor::ModelKind;

namespace {

// "recovered-2026-12-29-1430", from the time of the work's last change, in local time.
std::string RecoveredName(std::filesystem::file_time_type changed) {
  // The file clock may count from another epoch than the system clock, so the age is carried over
  // instead: a file changed five minutes ago becomes the system time less five minutes.
  auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      changed - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
  std::time_t when = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  localtime_r(&when, &local);
  // The name takes 25 characters and a terminator, which fits.
  char text[32];
  std::strftime(text, sizeof text, "recovered-%Y-%m-%d-%H%M", &local);
  return text;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  // The separator goes in once there is text before it, so two names a and b give "a, b".
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A file that does not read stands over the rest: it is work the user may still want.
void ShowWhatCameBack(UI::Notice& notice, bool unsaved, const std::vector<std::string>& textures,
                      const std::vector<std::string>& movedAside) {
  if (!movedAside.empty()) {
    std::string names = Joined(movedAside);
    notice.ShowWarning(Message{
        "Файл несохранённой работы не читается; он отложен в Recovery/ как " + names + ".",
        "A file of unsaved work does not read; it is set aside in Recovery/ as " + names + "."});
    return;
  }
  if (!textures.empty()) {
    std::string names = Joined(textures);
    notice.ShowPlain(
        unsaved ? Message{"Несохранённая работа возвращена; ещё сохранено как " + names + ".",
                          "Unsaved work brought back; more is kept as " + names + "."}
                : Message{"Несохранённая работа сохранена как " + names + ".",
                          "Unsaved work is kept as " + names + "."});
    return;
  }
  if (unsaved)
    notice.ShowPlain(Message{"Несохранённая работа возвращена", "Unsaved work brought back"});
}

// Given both ends, std::equal also compares lengths, so pictures with different pixel counts are
// unequal and neither is read past its end.
bool SamePixels(const engine::Texture& a, const engine::Texture& b) {
  // std::ranges::equal is missing from the browser build's C++ library.
  return std::equal(a.pixels().begin(), a.pixels().end(), b.pixels().begin(), b.pixels().end());
}
}  // namespace

ProgramStart* ProgramStart::Singleton() { return Registration::Get(); }

ProgramStart& ProgramStart::Required() {
  return Registration::Required("ProgramStart", "scenes/editor_scene.cpp");
}

void ProgramStart::onCreate() {
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("programUI", programUI)
      .Need("notice", notice)
      .Need("keepAsTexture", keepAsTexture)
      .Check();
}

void ProgramStart::onDestroy() { Registration::Unregister(*this); }

void ProgramStart::onStart() {
  const Editor::EditModel& models = Editor::EditModel::Required();
  bool firstVisit = true;
  for (ModelKind kind : Editor::kModelKinds) {
    // Any carried work means the editor was already open in this run, so recovery is skipped and
    // cannot overwrite it.
    if (const Editor::Model::Work* carried = CarriedWork::Find(kind)) {
      Editor::Model& model = *models.ModelOf(kind);
      if (kind == ModelKind::Skin) engine::log::info(model.describe());
      model.PutWork(*carried);
      firstVisit = false;
    }
  }
  if (firstVisit) BringBackEnded();
}

void ProgramStart::BringBackEnded() {
  using Editor::RecoveryFiles;
  const Editor::EditModel& models = Editor::EditModel::Required();
  RecoveryFiles::Ended ended;
  bool allKept = true;
  bool unsaved = false;
  std::vector<std::string> keptAsTextures;
  try {
    ended = RecoveryFiles::TakeEnded([&models](ModelKind kind) {
      const engine::Texture& shown = *models.ModelOf(kind)->GetTexture();
      return engine::Vec2Int{shown.width(), shown.height()};
    });
    for (ModelKind kind : Editor::kModelKinds) {
      Editor::Model& model = *models.ModelOf(kind);
      // A fresh start's picture is no work; the newest of the others goes onto the model.
      engine::Texture fresh(1, 1);
      // A copy, because LoadTexture below changes the model's picture while the later comparisons
      // and KeepAsStored still need the starting one.
      fresh.copyFrom(*model.GetTexture());
      const RecoveryFiles::Found* newest = nullptr;
      for (const RecoveryFiles::Found& found : ended.pictures) {
        // The first picture to pass this test is treated as the newest, so the loop relies on the
        // list coming newest first.
        if (found.kind != kind || SamePixels(*found.work, fresh)) continue;
        // Without a stored copy the work counts as unsaved.
        bool saved = found.stored && SamePixels(*found.stored, *found.work);
        if (newest == nullptr) {
          newest = &found;
          model.LoadTexture(*found.work);
          // What was last saved or loaded, or else the fresh picture: the work beyond it is
          // unsaved.
          model.KeepAsStored(found.stored ? *found.stored : fresh);
          Editor::OpenFiles::Kept().Changed(kind, model.HasUnsavedChanges());
          // Work and stored copy are written again for this run, since the folders they came from
          // are removed at the end.
          RecoveryFiles::KeepNow(kind, *found.work);
          if (found.stored)
            RecoveryFiles::KeepNow(kind, *found.stored, RecoveryFiles::Copy::Stored);
          unsaved = unsaved || !saved;
          // Lets the next visit to the editor in this run find the work as carried, instead of
          // running recovery again.
          CarriedWork::Keep(kind, model.GetWork());
          continue;
        }
        // Given unsaved pictures A, B and A again, the first A goes onto the model, B becomes a
        // texture and the last A is skipped as a duplicate.
        if (saved || SamePixels(*found.work, *newest->work)) continue;
        std::optional<std::string> name = keepAsTexture(*found.work, RecoveredName(found.changed));
        if (name) keptAsTextures.push_back(*name);
        // One picture that could not be kept holds this false for the rest of the loop, so the old
        // folders stay.
        allKept = allKept && name.has_value();
      }
    }
  } catch (const engine::storage::StorageError& failure) {
    engine::log::error("kept the unsaved work of the copies that ended where it was: " +
                       std::string(failure.what()));
    // A storage failure ends the loop early; the folders stay in place for another try.
    allKept = false;
  }
  // Only once everything is kept elsewhere do the folders go; else the next start tries again.
  if (allKept) RecoveryFiles::RemoveEnded(ended);
  // Reached after a failure as well, so work brought back before it is still reported.
  ShowWhatCameBack(*notice, unsaved, keptAsTextures, ended.movedAside);
}

}  // namespace Program
