/*
 * Shows a folder by turning its path into a percent-encoded file: URL and handing that to
 * SDL_OpenURL().
 */
#include "engine/backend/sdl/system_file_manager.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace engine::sdl {

namespace {

// A file: URL of an absolute path, every byte but the unreserved ones and '/' percent-encoded.
std::string fileUrl(const std::filesystem::path& folder) {
  std::string path = std::filesystem::absolute(folder).string();
  std::string url = "file://";
  constexpr char kHex[] = "0123456789ABCDEF";
  // The byte must be unsigned, or one above 127 could shift to a negative index into kHex. A space
  // (0x20) becomes %20.
  for (unsigned char c : path) {
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 15];
    }
  }
  return url;
}

}  // namespace

bool SystemFileManager::showFolder(const std::filesystem::path& folder) {
  // Zero means that the URL was handed over, not that a folder window really opened.
  if (SDL_OpenURL(fileUrl(folder).c_str()) != 0) {
    log::error("cannot show " + folder.string() + " in the file manager: " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine::sdl
