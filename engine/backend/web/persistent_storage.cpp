#include "engine/backend/web/persistent_storage.h"

#include <emscripten.h>

namespace engine::web {

namespace {

// The files live in memory (MEMFS) and are merged with the browser's IndexedDB by file, so that
// two tabs of the page each keep what the other saved: a tab writes back only what changed in it
// since the two last agreed, deletes there only what it deleted itself, and takes in what another
// tab saved or deleted. One merge runs at a time, in one transaction per directory; a merge that
// fails is tried again later, each wait longer, and the problem is kept for the program to show.
// The state lives on Module.blockpaintStorage, where the page's tests can also see it.
// The JavaScript inside is not C++: the formatter must leave it alone. (No destructuring in it:
// the toolchain's minifier breaks it.)
// clang-format off
EM_JS(void, mountAndMerge, (const char* persistentData, const char* appData), {
  const state = {ready : false, busy : false, again : false, everMerged : false, problem : null,
                 wait : 0, known : {}};
  Module.blockpaintStorage = state;
  const mounts = [];
  for (const directory of new Set([ UTF8ToString(persistentData), UTF8ToString(appData) ])) {
    FS.mkdirTree(directory);
    mounts.push(FS.mount(IDBFS, {}, directory).mount);
  }
  const time = (date) => date.getTime();
  const isDirectory = (path) => { try { return FS.isDir(FS.stat(path).mode); } catch (e) { return false; } };

  // One directory: every file's time here, there and when the two last agreed decides its way.
  const mergeMount = function(mount, done) {
    let finished = false;
    const finish = function(error) {
      if (finished) return;
      finished = true;
      done(error);
    };
    IDBFS.getDB(mount.mountpoint, function(error, db) {
      if (error) return finish(error);
      let local;
      IDBFS.getLocalSet(mount, function(e, set) { error = e; local = set; });
      if (error) return finish(error);
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      } catch (e) {
        return finish(e);
      }
      const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      const agreed = {};
      let failure = null;
      const fail = function(e) {
        if (failure) return;
        failure = e || new Error("the browser's storage refused a change");
        try { transaction.abort(); } catch (ignored) {}
      };
      transaction.oncomplete = function() {
        for (const path of Object.keys(agreed)) {
          if (agreed[path] === null) delete state.known[path]; else state.known[path] = agreed[path];
        }
        finish(null);
      };
      transaction.onerror = function(event) {
        event.preventDefault();
        fail(transaction.error || event.target.error);
      };
      transaction.onabort = function() { finish(failure || transaction.error || new Error("aborted")); };

      const remote = {};
      store.index("timestamp").openKeyCursor().onsuccess = function(event) {
        const cursor = event.target.result;
        if (cursor) {
          remote[cursor.primaryKey] = time(cursor.key);
          cursor.continue();
          return;
        }
        const here = {};
        for (const path of Object.keys(local.entries)) here[path] = time(local.entries[path].timestamp);
        const push = function(path) {
          IDBFS.loadLocalEntry(path, function(e, entry) {
            if (e) return fail(e);
            IDBFS.storeRemoteEntry(store, path, entry, function(e2) {
              if (e2) return fail(e2);
              agreed[path] = here[path];
            });
          });
        };
        const pull = function(path) {
          IDBFS.loadRemoteEntry(store, path, function(e, entry) {
            if (e) return fail(e);
            IDBFS.storeLocalEntry(path, entry, function(e2) {
              if (e2) return fail(e2);
              agreed[path] = remote[path];
            });
          });
        };
        const paths = [...new Set([...Object.keys(here), ...Object.keys(remote)])].sort();
        const removals = [];
        for (const path of paths) {
          const mine = here[path], theirs = remote[path], known = state.known[path];
          if (mine !== undefined && theirs !== undefined) {
            if (mine === theirs) agreed[path] = mine;
            else if (mine !== known) push(path);
            else pull(path);
          } else if (mine !== undefined) {
            if (known === undefined || mine !== known) push(path);
            else if (!isDirectory(path)) removals.push(path);
          } else if (known !== undefined && theirs === known) {
            store.delete(path);
            agreed[path] = null;
          } else {
            pull(path);
          }
        }
        // Another tab deleted these, which both had as they were: files before their folders.
        for (const path of removals.reverse()) {
          try {
            FS.unlink(path);
            agreed[path] = null;
          } catch (e) {
            fail(e);
          }
        }
      };
    });
  };

  const mergeAll = function(done) {
    let left = mounts.length;
    let firstError = null;
    for (const mount of mounts) {
      mergeMount(mount, function(error) {
        firstError = firstError || error;
        if (--left === 0) done(firstError);
      });
    }
  };

  const codeOf = function(error) {
    const name = error && error.name;
    if (name === "QuotaExceededError") return 1;
    if (name === "NotAllowedError" || name === "SecurityError" || name === "InvalidStateError") return 2;
    return 0;
  };

  // The program shows the problem while it lasts: it wakes the loop when the problem changes.
  const setProblem = function(problem) {
    const before = JSON.stringify(state.problem);
    state.problem = problem;
    if (JSON.stringify(problem) !== before) _blockpaint_wake();
  };

  state.merge = function() {
    if (state.busy) {
      state.again = true;
      return;
    }
    state.busy = true;
    state.again = false;
    mergeAll(function(error) {
      state.ready = true;
      if (error) {
        console.error("blockpaint: cannot merge the files with this browser's storage:", error);
        setProblem({reading : !state.everMerged, code : codeOf(error)});
        state.wait = Math.min(Math.max(1000, state.wait * 2), 30000);
        setTimeout(function() {
          state.busy = false;
          state.merge();
        }, state.wait);
        return;
      }
      state.everMerged = true;
      setProblem(null);
      state.wait = 0;
      state.busy = false;
      if (state.again) state.merge();
    });
  };
  state.merge();
});
// clang-format on

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(int, loaded, (), { return Module.blockpaintStorage && Module.blockpaintStorage.ready ? 1 : 0; });

EM_JS(void, mergeAgain, (), { if (Module.blockpaintStorage) Module.blockpaintStorage.merge(); });

// 0 for none; else 100 while reading, 200 while writing, plus the reason (0 other, 1 full, 2
// refused).
EM_JS(int, problemNow, (), {
  const problem = Module.blockpaintStorage && Module.blockpaintStorage.problem;
  return problem ? (problem.reading ? 100 : 200) + problem.code : 0;
});
// clang-format on

}  // namespace

void startPersistentStorage(const storage::Directories& directories) {
  mountAndMerge(directories.persistentData.c_str(), directories.appData.c_str());
  storage::setChangeListener([] { mergeAgain(); });
}

bool persistentStorageReady() { return loaded() != 0; }

std::optional<StorageProblem> persistentStorageProblem() {
  int problem = problemNow();
  if (problem == 0) return std::nullopt;
  using Code = storage::StorageError::Code;
  int reason = problem % 100;
  Code code = reason == 1 ? Code::NoSpace : reason == 2 ? Code::NoPermission : Code::Other;
  return StorageProblem{problem < 200, code};
}

}  // namespace engine::web
