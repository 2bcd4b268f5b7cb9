#include "engine/storage/background_writer.h"

#include <pthread.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace engine::storage {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define BLOCKPAINT_WRITES_AT_ONCE 1
#endif

namespace {

struct Pending {
  std::filesystem::path path;
  BackgroundWriter::Bytes bytes;
};

// What the caller's thread and the writing thread share, under the mutex.
struct Shared {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Pending> pending;
  std::vector<StorageError> failures;
  bool busy = false;              // the thread is writing one it took
  std::thread* thread = nullptr;  // never joined: it lives as long as the process
};

Shared* shared = nullptr;

void writeOne(Pending& job, std::vector<StorageError>& failures) {
  try {
    writeFileReplacing(job.path, job.bytes());
  } catch (const StorageError& error) {
    failures.push_back(error);
  } catch (const std::exception& error) {
    failures.push_back(StorageError(StorageError::Code::Other, error.what()));
  }
}

#ifndef BLOCKPAINT_WRITES_AT_ONCE
void run(Shared* state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->changed.wait(lock, [state] { return !state->pending.empty(); });
    Pending job = std::move(state->pending.front());
    state->pending.erase(state->pending.begin());
    state->busy = true;
    lock.unlock();
    std::vector<StorageError> failed;
    writeOne(job, failed);
    lock.lock();
    state->busy = false;
    for (StorageError& error : failed) state->failures.push_back(std::move(error));
    state->changed.notify_all();
  }
}

// A process forked while the thread runs has no such thread in the child, and the child's copy of
// the shared state may be mid-use: the fork waits until the thread is idle, and the child starts
// afresh with nothing to write (its thread comes again with its first write).
void beforeFork() {
  shared->mutex.lock();
  while (shared->busy) {
    shared->mutex.unlock();
    std::this_thread::yield();
    shared->mutex.lock();
  }
}
void afterForkInParent() { shared->mutex.unlock(); }
void afterForkInChild() {
  // What waited is the parent's to write; the parent's copy stays locked and unused here.
  shared = new Shared;
}
#endif

Shared& state() {
  if (shared == nullptr) {
    shared = new Shared;
#ifndef BLOCKPAINT_WRITES_AT_ONCE
    pthread_atfork(beforeFork, afterForkInParent, afterForkInChild);
#endif
  }
  return *shared;
}

}  // namespace

BackgroundWriter& BackgroundWriter::instance() {
  // Never destroyed: its thread may still wait for work while the process ends.
  static BackgroundWriter* writer = new BackgroundWriter;
  return *writer;
}

void BackgroundWriter::write(std::filesystem::path path, Bytes bytes) {
#ifdef BLOCKPAINT_WRITES_AT_ONCE
  Pending job{std::move(path), std::move(bytes)};
  writeOne(job, state().failures);
#else
  Shared& s = state();
  {
    std::lock_guard lock(s.mutex);
    bool replaced = false;
    for (Pending& waiting : s.pending) {
      if (waiting.path == path) {
        waiting.bytes = std::move(bytes);
        replaced = true;
        break;
      }
    }
    if (!replaced) s.pending.push_back({std::move(path), std::move(bytes)});
    if (s.thread == nullptr) s.thread = new std::thread(run, &s);
  }
  s.changed.notify_all();
#endif
}

void BackgroundWriter::flush() {
#ifndef BLOCKPAINT_WRITES_AT_ONCE
  Shared& s = state();
  std::unique_lock lock(s.mutex);
  s.changed.wait(lock, [&s] { return s.pending.empty() && !s.busy; });
#endif
}

bool BackgroundWriter::writing() {
#ifdef BLOCKPAINT_WRITES_AT_ONCE
  return false;
#else
  Shared& s = state();
  std::lock_guard lock(s.mutex);
  return !s.pending.empty() || s.busy;
#endif
}

std::vector<StorageError> BackgroundWriter::takeFailures() {
  Shared& s = state();
#ifndef BLOCKPAINT_WRITES_AT_ONCE
  std::lock_guard lock(s.mutex);
#endif
  return std::exchange(s.failures, {});
}

void BackgroundWriter::reportFailure(StorageError error) {
  Shared& s = state();
#ifndef BLOCKPAINT_WRITES_AT_ONCE
  std::lock_guard lock(s.mutex);
#endif
  s.failures.push_back(std::move(error));
}

}  // namespace engine::storage
