#include "engine/backend/web/persistent_storage.h"

#include <emscripten.h>

namespace engine::web {

namespace {

// The state lives on Module.blockpaintStorage, where the page's tests can also see whether a
// write-back is still running (busy).
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, mountAndLoad, (const char* persistentData, const char* appData), {
  const state = {ready : false, failed : false, busy : false, again : false};
  Module.blockpaintStorage = state;
  for (const directory of new Set([ UTF8ToString(persistentData), UTF8ToString(appData) ])) {
    FS.mkdirTree(directory);
    FS.mount(IDBFS, {}, directory);
  }
  FS.syncfs(true, function(error) {
    if (error) {
      state.failed = true;
      console.error("blockpaint: cannot read the files saved in this browser; files saved now last only until the tab closes:", error);
    }
    state.ready = true;
  });
});
// clang-format on

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(int, loaded, (), { return Module.blockpaintStorage && Module.blockpaintStorage.ready ? 1 : 0; });
// clang-format on

// A change while a write-back runs asks for one more after it, which also carries the change.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, writeBack, (), {
  const state = Module.blockpaintStorage;
  if (!state || !state.ready || state.failed) return;
  if (state.busy) {
    state.again = true;
    return;
  }
  state.busy = true;
  const run = function() {
    FS.syncfs(false, function(error) {
      if (error) console.error("blockpaint: cannot write the files to this browser's storage:", error);
      if (state.again) {
        state.again = false;
        run();
      } else {
        state.busy = false;
      }
    });
  };
  run();
});
// clang-format on

}  // namespace

void startPersistentStorage(const storage::Directories& directories) {
  mountAndLoad(directories.persistentData.c_str(), directories.appData.c_str());
  storage::setChangeListener([] { writeBack(); });
}

bool persistentStorageReady() { return loaded() != 0; }

}  // namespace engine::web
