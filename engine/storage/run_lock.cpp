#include "engine/storage/run_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "engine/storage/storage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine::storage {

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__

namespace {
// The page asked which locks other tabs hold before the program started
// (Module.blockpaintStorage.heldLocks, persistent_storage.cpp), and took those of pages that ended
// (takenLocks); a tab that opens later makes folders of its own.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(int, lockHeld, (const char* name), {
  const state = Module.blockpaintStorage;
  const key = "blockpaint:" + UTF8ToString(name);
  return state && (state.heldLocks.has(key) || state.myLocks && state.myLocks[key]) ? 1 : 0;
});
EM_JS(void, takeLock, (const char* name), {
  const key = "blockpaint:" + UTF8ToString(name);
  const state = Module.blockpaintStorage;
  state.myLocks = state.myLocks || {};
  if (state.myLocks[key] || !navigator.locks) return;
  // One that a page which ended held: this tab has held it since it started.
  const taken = state.takenLocks[key];
  delete state.takenLocks[key];
  // Until the lock comes, a mark of this request: let go before then, it is let go as it comes.
  const asked = {};
  state.myLocks[key] = taken || asked;
  if (!taken) {
    navigator.locks.request(key, function() {
      if (state.myLocks[key] !== asked) return;
      return new Promise(function(resolve) { state.myLocks[key] = resolve; });
    });
  }
  // A reload's new page asks for the locks while this one goes: let go as early as it can.
  addEventListener("pagehide", function() {
    const held = state.myLocks[key];
    if (typeof held === "function") held();
  });
});
EM_JS(void, dropLock, (const char* name), {
  const key = "blockpaint:" + UTF8ToString(name);
  const state = Module.blockpaintStorage;
  const held = state && state.myLocks && state.myLocks[key];
  if (!held) return;
  delete state.myLocks[key];
  if (typeof held === "function") held();
});
// clang-format on
}  // namespace

bool holdWhileRunning(const fs::path& folder) {
  if (lockHeld(folder.c_str())) return false;
  takeLock(folder.c_str());
  return true;
}

bool heldByARunningCopy(const fs::path& folder) { return lockHeld(folder.c_str()) != 0; }

void letGo(const fs::path& folder) { dropLock(folder.c_str()); }

#else

namespace {
// The open locks of this process, by folder; closing one lets go of it.
std::map<fs::path, int>& held() {
  static std::map<fs::path, int> locks;
  return locks;
}
}  // namespace

bool holdWhileRunning(const fs::path& folder) {
  if (held().contains(folder)) return true;
  fs::path mark = folder / kRunningMarkName;
  int fd = ::open(mark.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // Gone: another copy took the folder for one that ended, and removed it.
  if (fd < 0 && errno == ENOENT) return false;
  if (fd < 0) {
    throw StorageError(codeOf(errno),
                       "cannot mark " + folder.string() + " as in use: " + std::strerror(errno));
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return false;
    throw StorageError(codeOf(error),
                       "cannot mark " + folder.string() + " as in use: " + std::strerror(error));
  }
  held()[folder] = fd;
  return true;
}

bool heldByARunningCopy(const fs::path& folder) {
  if (held().contains(folder)) return true;
  int fd = ::open((folder / kRunningMarkName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;  // never marked, or its mark is gone with the process that made it
  bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);  // lets go of the lock taken to look
  return !free;
}

void letGo(const fs::path& folder) {
  auto found = held().find(folder);
  if (found == held().end()) return;
  ::close(found->second);
  held().erase(found);
}

#endif

}  // namespace engine::storage
