#include "engine/backend/sdl/window.h"

#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/desktop_scale.h"
#ifdef BLOCKPAINT_HAS_GLX
#include "engine/backend/sdl/glx_context.h"
#include "engine/backend/sdl/x11_background.h"
#endif
#include "engine/core/log.h"

namespace engine::sdl {

namespace {

// A constructor that throws gets no destructor call, so the video subsystem is released here. The
// message is built first, because shutting down could replace SDL's error text.
[[noreturn]] void fail(const std::string& what) {
  std::string message = what + ": " + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error(message);
}

// The context SDL makes in a window it made for GL.
class SdlContext : public GlContext {
 public:
  SdlContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
  ~SdlContext() override { SDL_GL_DeleteContext(context_); }
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  void swap() override { SDL_GL_SwapWindow(window_); }
  std::optional<std::string> setSwapInterval(int interval) override {
    if (SDL_GL_SetSwapInterval(interval) == 0) return std::nullopt;
    return SDL_GetError();
  }

 private:
  SDL_Window* window_;
  SDL_GLContext context_;
};

}  // namespace

SurfacePtr surfaceOf(const Texture& picture) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, picture.width(), picture.height(), 32,
                                                    SDL_PIXELFORMAT_RGBA32),
                     &SDL_FreeSurface);
  if (!surface) return surface;
  const auto rowBytes = static_cast<std::size_t>(picture.width()) * 4;
  auto* rows = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = 0; y < picture.height(); ++y) {
    // The rows are copied in reverse: with a height of 4, surface row 0 takes picture row 3. The
    // surface steps by its pitch, which may be larger than the row's bytes.
    std::memcpy(
        rows + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
        picture.pixels().data() + static_cast<std::size_t>(picture.height() - 1 - y) * rowBytes,
        rowBytes);
  }
  return surface;
}

Window::Window(const WindowSettings& settings) : title_(settings.title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no video: ") + SDL_GetError());
  }
#ifdef BLOCKPAINT_HAS_GLX
  // On X11 the window is made without GL, so that it shows at once; its context is made on it
  // after.
  if (std::strcmp(SDL_GetCurrentVideoDriver(), "x11") == 0) {
    // Hidden until it has its colour, so that it appears in it.
    open(settings, SDL_WINDOW_HIDDEN);
    bool coloured = settings.background && setX11Background(window_, settings.background);
    SDL_ShowWindow(window_);
    try {
      context_ = std::make_unique<GlxContext>(window_, settings.depthBuffer, coloured);
    } catch (const std::runtime_error& error) {
      log::info(std::string("GL through SDL's own window: ") + error.what());
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      // SDL would look for GLX too, and find none; it takes EGL from its video's start.
      if (dynamic_cast<const NoGlx*>(&error) != nullptr) {
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
          throw std::runtime_error(std::string("no video: ") + SDL_GetError());
        }
      }
    }
  }
#endif
  if (!context_) openForSdlContext(settings);
  std::optional<std::string> refused = context_->setSwapInterval(settings.vsync ? 1 : 0);
  vsync_ = settings.vsync && !refused;
  if (settings.vsync && refused) log::info("no vsync: " + *refused);
  desktopScale_ = desktopScale(window_);
}

void Window::open(const WindowSettings& settings, Uint32 flags) {
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height,
                             flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) fail("cannot open a window");
  if (settings.icon) {
    if (SurfacePtr icon = surfaceOf(*settings.icon)) SDL_SetWindowIcon(window_, icon.get());
  }
}

void Window::openForSdlContext(const WindowSettings& settings) {
  // GL ES on the desktop too, so the desktop runs the shaders that WebGL 2 runs. SDL makes the
  // context through GLX where it can: on X11 with software GL that shows frames through shared
  // memory, while EGL sends every frame's pixels down the X socket.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, settings.depthBuffer ? 24 : 0);
  open(settings, SDL_WINDOW_OPENGL);
  SDL_GLContext context = SDL_GL_CreateContext(window_);
  if (context == nullptr) {
    SDL_DestroyWindow(window_);
    fail("cannot make a GL ES 3.0 context");
  }
  context_ = std::make_unique<SdlContext>(window_, context);
}

Window::~Window() {
  context_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Screen Window::drawableSize() const {
  Screen size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  int pointsWide = 0;
  SDL_GetWindowSize(window_, &pointsWide, nullptr);
  if (pointsWide > 0)
    size.pixelsPerPoint = static_cast<float>(size.width) / static_cast<float>(pointsWide);
  // A drawable as large as the window: the desktop may still scale its interface.
  if (size.pixelsPerPoint <= 1 && desktopScale_) size.pixelsPerPoint = *desktopScale_;
  return size;
}

Vec2 Window::pointSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::swap() { context_->swap(); }

double Window::refreshSeconds() const {
  // The display's own mode: the window's "display mode" is the one a fullscreen window of its
  // size would take, which may refresh at another rate.
  SDL_DisplayMode mode{};
  int display = SDL_GetWindowDisplayIndex(window_);
  bool known =
      display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
  return 1.0 / (known ? mode.refresh_rate : 60);
}

void Window::showTitle(const std::string& title) {
  if (title == title_) return;
  title_ = title;
  SDL_SetWindowTitle(window_, title.c_str());
}

}  // namespace engine::sdl
