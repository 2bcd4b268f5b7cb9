#include "engine/backend/web/browser_files.h"

#include <emscripten.h>

#include <exception>
#include <string>
#include <utility>

#include "engine/backend/web/main_loop_rest.h"
#include "engine/core/log.h"

namespace engine::web {

namespace {

BrowserFiles* instance = nullptr;

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, downloadFile, (const char* name, const std::uint8_t* bytes, std::size_t size), {
  const fileName = UTF8ToString(name);
  const type = fileName.toLowerCase().endsWith(".png") ? "image/png" : "application/octet-stream";
  const url = URL.createObjectURL(new Blob([HEAPU8.slice(bytes, bytes + size)], {type : type}));
  const link = document.createElement("a");
  link.href = url;
  link.download = fileName;
  link.style.display = "none";
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
});
// clang-format on

// The file input lives in the page while its dialog is open, which some phones need.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, openFileDialog, (const char* accept, double maxBytes), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = UTF8ToString(accept);
  input.style.display = "none";
  document.body.appendChild(input);
  input.addEventListener("change", function() {
    const file = input.files && input.files[0];
    input.remove();
    if (!file) return;
    // What became of the bytes: 0 read, 1 not read as too large, 2 the browser would not read them.
    const hand = function(bytes, problem) {
      const name = allocateUTF8(file.name);
      const data = _malloc(Math.max(1, bytes.length));
      HEAPU8.set(bytes, data);
      _blockpaint_file_arrived(name, data, bytes.length, problem);
      _free(data);
      _free(name);
    };
    if (file.size > maxBytes) {
      hand(new Uint8Array(0), 1);
      return;
    }
    file.arrayBuffer().then(function(buffer) { hand(new Uint8Array(buffer), 0); },
                            function(error) {
                              console.error("blockpaint: cannot read " + file.name + ":", error);
                              hand(new Uint8Array(0), 2);
                            });
  });
  input.click();
});
// clang-format on

}  // namespace

BrowserFiles::BrowserFiles() { instance = this; }

BrowserFiles::~BrowserFiles() { instance = nullptr; }

void BrowserFiles::offer(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  downloadFile(fileName.c_str(), bytes.data(), bytes.size());
}

void BrowserFiles::pick(const std::string& accept, std::size_t maxBytes,
                        std::function<void(storage::PickedFile)> picked) {
  waiting_ = std::move(picked);
  arrived_.reset();
  openFileDialog(accept.c_str(), static_cast<double>(maxBytes));
}

void BrowserFiles::arrived(storage::PickedFile file) { arrived_ = std::move(file); }

bool BrowserFiles::deliver() {
  if (!arrived_ || !waiting_) return false;
  auto picked = std::exchange(waiting_, nullptr);
  storage::PickedFile file = std::move(*arrived_);
  arrived_.reset();
  // The answer runs app code outside any component's callback: a failure stops it, not the program.
  try {
    picked(std::move(file));
  } catch (const std::exception& error) {
    log::error(std::string("taking a file from the device failed: ") + error.what());
  }
  return true;
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void blockpaint_file_arrived(const char* name,
                                                             const std::uint8_t* bytes,
                                                             std::size_t size, int problem) {
  if (engine::web::instance == nullptr) return;
  engine::storage::PickedFile file{name, {}, problem == 1, problem == 2};
  if (problem == 0) file.bytes.assign(bytes, bytes + size);
  engine::web::instance->arrived(std::move(file));
  engine::web::wake();
}
