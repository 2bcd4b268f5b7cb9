#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/storage/storage.h"

namespace Program {

// One text in both of the interface's languages.
struct Message {
  std::string russian;
  std::string english;
  bool operator==(const Message&) const = default;
};

// What the user tried when the storage failed.
enum class FileAction {
  SaveTexture,
  ListTextures,
  SavePalette,
  ListPalettes,
  DeletePalette,
  ToDevice,
  FromDevice,
  KeepWork,  // the unsaved work kept for the next start
};

// What the user is told, in both languages, when a file action fails for this reason: what did
// not happen and why ("Not saved: the disk is full.").
// A name refused for a character in it says which ("Not saved: a name cannot hold "/".").
Message FailureMessage(FileAction action, engine::storage::StorageError::Code code,
                       const std::string& refused = {});

// What the user is told while the browser's storage fails, which is tried again until it works:
// the files saved there on earlier visits cannot be read (reading), or the latest changes cannot
// be written there.
Message BrowserStorageMessage(bool reading, engine::storage::StorageError::Code code);
// Why a file in one of the program's folders was left out of its list.
enum class Unreadable { TooLarge, CannotRead, NotAPicture, PictureTooLarge, Damaged };
Message UnreadableMessage(Unreadable why);

// The records of the browser's storage that were skipped as damaged, by name.
Message SkippedRecordsMessage(const std::vector<std::string>& names);

// Where the stored textures are, as a file panel says it: the directory's path where the user can
// reach it, or, on a platform whose storage the user cannot see (the browser's), that the files
// are kept there and how many there are.
Message WhereFilesAreKept(const std::string& directory, std::size_t fileCount);

// What the user is told when an old 64 × 32 skin opened (the name as the message shows it,
// quoted): that it is now a 64 × 64 one, to be saved under a new name.
Message OldSkinConverted(const std::string& shownName);

}  // namespace Program
