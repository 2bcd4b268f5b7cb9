#include "engine/backend/web/persistent_storage.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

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
                 wait : 0, known : {}, skipped : {}, heldLocks : new Set(), takenLocks : {}, locksKnown : !navigator.locks};
  Module.blockpaintStorage = state;
  // Which folders the tabs open now hold (run_lock.cpp), asked once before the program starts.
  // A lock held now may be a tab's that runs, or the page's that a reload replaces, which lets go
  // of it within moments: each is asked for, and one that comes within a second was a page that
  // ended (this tab holds it from then on, as run_lock.cpp takes it), the others are held.
  const lookAtLocks = function() {
    navigator.locks.query().then(function(snapshot) {
      const names = new Set((snapshot.held || []).concat(snapshot.pending || [])
                              .map((lock) => lock.name).filter((name) => name.startsWith("blockpaint:")));
      let left = names.size;
      const done = function() {
        if (--left > 0) return;
        state.locksKnown = true;
        _blockpaint_wake();
      };
      if (left === 0) { left = 1; return done(); }
      for (const name of names) {
        const waiting = new AbortController();
        const timer = setTimeout(function() { waiting.abort(); }, 1000);
        navigator.locks.request(name, {signal : waiting.signal}, function() {
          clearTimeout(timer);
          return new Promise(function(resolve) {
            state.takenLocks[name] = resolve;
            done();
          });
        }).catch(function() {
          state.heldLocks.add(name);
          done();
        });
      }
    }, function() {
      state.locksKnown = true;
      _blockpaint_wake();
    });
  };
  if (navigator.locks) lookAtLocks();
  const mounts = [];
  for (const directory of new Set([ UTF8ToString(persistentData), UTF8ToString(appData) ])) {
    FS.mkdirTree(directory);
    mounts.push(FS.mount(IDBFS, {}, directory).mount);
  }
  // A record's time, or NaN when it is not a date (a damaged record).
  const time = (date) => date instanceof Date ? date.getTime() : NaN;
  // A record that cannot be used is left out of the merge, and named for the page to show.
  const skip = function(path, why) {
    if (state.skipped[path]) return;
    console.error("blockpaint: skipped the stored record " + path + ": " + why);
    state.skipped[path] = why;
    _blockpaint_wake();
  };
  // Files that a tab makes under a numbered name, which a file of another tab must never replace.
  // (No backslashes in this JavaScript: the toolchain drops them, so no regular expressions.)
  const isNumbered = function(path) {
    const folder = path.slice(0, path.lastIndexOf("/"));
    const name = folder.slice(folder.lastIndexOf("/") + 1);
    return name === "Palitres" || name === "Textures";
  };
  const isDigits = (text) => text.length > 0 && [...text].every((c) => c >= "0" && c <= "9");
  // The next free name after this one, in the way the program numbers it: "7.pl" -> "8.pl",
  // "leaf_16x16.png" -> "leaf-2_16x16.png", "palette-3.gpl" -> "palette-4.gpl".
  const nextFreeName = function(path, taken) {
    const slash = path.lastIndexOf("/");
    const folder = path.slice(0, slash + 1), name = path.slice(slash + 1);
    const dot = name.lastIndexOf(".");
    let stem = dot > 0 ? name.slice(0, dot) : name, tail = dot > 0 ? name.slice(dot) : "";
    if (tail.toLowerCase() === ".pl" && isDigits(stem)) {
      for (let n = Number(stem) + 1;; n++) {
        if (!taken(folder + n + tail)) return folder + n + tail;
      }
    }
    const size = stem.lastIndexOf("_");
    const sides = size > 0 ? stem.slice(size + 1).split("x") : [];
    if (sides.length === 2 && isDigits(sides[0]) && isDigits(sides[1])) {
      tail = stem.slice(size) + tail;
      stem = stem.slice(0, size);
    }
    let first = 2;
    const dash = stem.lastIndexOf("-");
    if (dash > 0 && isDigits(stem.slice(dash + 1))) {
      first = Number(stem.slice(dash + 1)) + 1;
      stem = stem.slice(0, dash);
    }
    for (let n = first;; n++) {
      const candidate = folder + stem + "-" + n + tail;
      if (!taken(candidate)) return candidate;
    }
  };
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
          const when = time(cursor.key);
          if (isNaN(when)) skip(cursor.primaryKey, "its time is not a date");
          else remote[cursor.primaryKey] = when;
          cursor.continue();
          return;
        }
        // The files here as they are now: the program runs between the storage's answers, and may
        // have written or removed some since the merge began. From here on all runs in one go.
        let local, localError;
        IDBFS.getLocalSet(mount, function(e, set) { localError = e; local = set; });
        if (localError) return fail(localError);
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
        // A record that does not make a file is skipped; the others go on.
        const pull = function(path) {
          IDBFS.loadRemoteEntry(store, path, function(e, entry) {
            if (e) return fail(e);
            if (!entry || typeof entry.mode !== "number" ||
                (FS.isFile(entry.mode) && !(ArrayBuffer.isView(entry.contents) || Array.isArray(entry.contents)))) {
              return skip(path, "it holds no file");
            }
            try {
              IDBFS.storeLocalEntry(path, entry, function(e2) {
                if (e2) return skip(path, String(e2 && e2.message || e2));
                agreed[path] = remote[path];
              });
            } catch (e3) {
              skip(path, String(e3 && e3.message || e3));
            }
          });
        };
        const taken = (path) => here[path] !== undefined || remote[path] !== undefined || state.skipped[path] !== undefined;
        const paths = [...new Set([...Object.keys(here), ...Object.keys(remote)])].sort();
        const removals = [];
        for (const path of paths) {
          const mine = here[path], theirs = remote[path], known = state.known[path];
          if (mine !== undefined && theirs !== undefined) {
            if (mine === theirs) {
              agreed[path] = mine;
            } else if (known === undefined && !isDirectory(path)) {
              // Made here and there, never agreed: another tab's file, or the store's from before
              // this tab could first read it. Neither replaces the other: a numbered file of this
              // tab moves to the next free name; anything else gives way to the stored one.
              if (isNumbered(path)) {
                const moved = nextFreeName(path, taken);
                try {
                  FS.rename(path, moved);
                  here[moved] = mine;
                  push(moved);
                } catch (e) {
                  fail(e);
                }
              }
              pull(path);
            } else if (mine !== known) {
              push(path);
            } else {
              pull(path);
            }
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
EM_JS(int, loaded, (), {
  const state = Module.blockpaintStorage;
  return state && state.ready && state.locksKnown ? 1 : 0;
});

// The records skipped so far, one "path<tab>why" a line; null while there are none.
EM_JS(char*, skippedNow, (), {
  const skipped = Module.blockpaintStorage ? Module.blockpaintStorage.skipped : {};
  const tab = String.fromCharCode(9), line = String.fromCharCode(10);
  const paths = Object.keys(skipped);
  if (paths.length === 0) return 0;  // asked every frame, and mostly there are none
  return allocateUTF8(paths.sort().map((path) => path + tab + skipped[path]).join(line));
});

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

std::vector<SkippedRecord> persistentStorageSkipped() {
  char* lines = skippedNow();
  if (lines == nullptr) return {};
  std::string text = lines;
  std::free(lines);
  std::vector<SkippedRecord> skipped;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    std::size_t tab = line.find('\t');
    skipped.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    at = end + 1;
  }
  return skipped;
}

std::optional<StorageProblem> persistentStorageProblem() {
  int problem = problemNow();
  if (problem == 0) return std::nullopt;
  using Code = storage::StorageError::Code;
  int reason = problem % 100;
  Code code = reason == 1 ? Code::NoSpace : reason == 2 ? Code::NoPermission : Code::Other;
  return StorageProblem{problem < 200, code};
}

}  // namespace engine::web
