/*
 * Turns failure codes, counts and names into texts for the user, as pairs with the Russian first
 * and the English second. Storage failures are put together from two clauses, what failed and why,
 * so each action pairs with each reason without a text of its own. The remaining functions give a
 * finished text or a short reason directly.
 */
#include "program/storage_message.h"

#include "engine/storage/device_files.h"

namespace Program {

namespace {

using Code = engine::storage::StorageError::Code;

// The opening clause of a failure: it starts with a capital and has no full stop, since the caller
// adds a colon and the reason.
Message WhatFailed(FileAction action) {
  switch (action) {
    case FileAction::SaveTexture:
      return {"Не сохранено", "Not saved"};
    case FileAction::ListTextures:
      return {"Не удалось показать сохранённые картинки", "The saved pictures cannot be shown"};
    case FileAction::SavePalette:
      return {"Палитра не сохранена", "The palette was not saved"};
    case FileAction::ListPalettes:
      return {"Не удалось показать сохранённые палитры", "The saved palettes cannot be shown"};
    case FileAction::DeletePalette:
      return {"Палитра не удалена", "The palette was not deleted"};
    case FileAction::ToDevice:
      return {"Файл не передан на устройство", "The file did not go to the device"};
    case FileAction::FromDevice:
      return {"Файл не взят с устройства", "The file was not taken from the device"};
    case FileAction::KeepWork:
      return {"Несохранённая работа не сберегается на случай сбоя",
              "Unsaved work is not being kept in case of a crash"};
  }
  // Reached only by a value outside the cases above; without a default label a compiler can still
  // warn when a new action is not handled.
  return {"Не получилось", "It did not work"};
}

// The closing clause of a failure, in lower case and without a full stop because it follows a
// colon. Code::Other leaves the switch for the general reason at the end, as does a value not
// listed.
Message Why(Code code) {
  switch (code) {
    case Code::NoSpace:
      return {"диск заполнен", "the disk is full"};
    case Code::NoPermission:
      return {"нет разрешения на запись или чтение",
              "there is no permission to write or read there"};
    case Code::NotADirectory:
      return {"на месте папки лежит файл", "a file stands where the folder should be"};
    case Code::IsADirectory:
      return {"на месте файла лежит папка", "a folder stands where the file should be"};
    case Code::NameRefused:
      return {"это имя нельзя использовать", "the name cannot be used"};
    case Code::NameTooLong:
      return {"имя слишком длинное", "the name is too long"};
    case Code::NotFound:
      return {"файла больше нет", "the file is gone"};
    case Code::TooLarge:
      return {"файл слишком большой", "the file is too large"};
    case Code::Damaged:
      return {"файл повреждён или это не картинка PNG", "the file is damaged or not a PNG picture"};
    case Code::Other:
      break;
  }
  return {"система сообщила об ошибке", "the system reported an error"};
}

}  // namespace

// SavePalette with NoSpace gives "The palette was not saved: the disk is full." The refused text
// matters only for NameRefused: with "?" the reason becomes: a name cannot hold "?". When it is
// empty, the general reason for a refused name is used.
Message FailureMessage(FileAction action, Code code, const std::string& refused) {
  Message what = WhatFailed(action);
  Message why =
      code == Code::NameRefused && !refused.empty()
          ? Message{"в имени нельзя «" + refused + "»", "a name cannot hold \"" + refused + "\""}
          : Why(code);
  return {what.russian + ": " + why.russian + ".", what.english + ": " + why.english + "."};
}

// The text promises another attempt, but nothing here makes one, so it suits only a caller that
// does try again.
Message BrowserStorageMessage(bool reading, Code code) {
  Message what = reading ? Message{"Файлы, сохранённые в этом браузере, не прочитаны",
                                   "The files saved in this browser could not be read"}
                         : Message{"Последние изменения не сохранены в этом браузере",
                                   "The latest changes are not kept in this browser"};
  Message why = Why(code);
  return {what.russian + ": " + why.russian + ". Новая попытка — через несколько секунд.",
          what.english + ": " + why.english + ". Trying again in a few seconds."};
}

Message UnreadableMessage(Unreadable why) {
  switch (why) {
    case Unreadable::TooLarge:
      // The size is written into the text, so it has to change together with the limit it
      // describes.
      return {"больше 1 МиБ", "larger than 1 MiB"};
    case Unreadable::CannotRead:
      return {"система не может его прочитать", "the system cannot read it"};
    case Unreadable::NotAPicture:
      return {"это не картинка PNG", "not a PNG picture"};
    case Unreadable::PictureTooLarge:
      return {"картинка больше, чем у любой модели", "a picture larger than any model's"};
    case Unreadable::Damaged:
      return {"файл повреждён", "the file is damaged"};
  }
  return {};
}

Message SkippedRecordsMessage(const std::vector<std::string>& names) {
  std::string list;
  // The separator is left out while the list is empty, so "a" and "b" give "a, b". With no names
  // the message would end in a bare colon and full stop, so callers need at least one.
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return {"В хранилище браузера пропущены повреждённые записи: " + list + ".",
          "Damaged records in this browser's storage were skipped: " + list + "."};
}

Message WhereFilesAreKept(const std::string& directory, std::size_t fileCount) {
  // Without device files the directory itself is the answer, the same in both languages, and the
  // count is not used. Otherwise the count is shown and the directory is not.
  if (engine::storage::deviceFiles() == nullptr) return {directory, directory};
  std::string count = std::to_string(fileCount);
  return {"Файлы хранятся в этом браузере (всего: " + count + ")",
          "Files are kept in this browser (" + count + " in all)"};
}

Message OldSkinConverted(const std::string& shownName) {
  return {"Старый скин 64 × 32 " + shownName +
              " переведён в 64 × 64: левые рука и нога отражены с правых. Сохраните его под "
              "новым именем.",
          "Old 64 × 32 skin " + shownName +
              " converted to 64 × 64, the left arm and leg mirrored from the right ones. Save it "
              "under a new name."};
}

}  // namespace Program
