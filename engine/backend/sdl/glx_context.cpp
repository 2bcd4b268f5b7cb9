/*
 * Makes a GL ES 3.0 context through GLX on a window that already exists, shows its frames and sets
 * its swap interval. The constructor takes the X display and window from SDL, checks what the
 * server offers, finds the framebuffer configuration that matches the window's visual, and makes
 * the context current. The extension list it stores later decides which swap interval call is
 * used. X reports errors late and through one handler for the whole process, so requests that the
 * server may refuse run inside a trap that waits for its answer.
 */
#include "engine/backend/sdl/glx_context.h"

#include <GL/glx.h>
#include <SDL_syswm.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/backend/sdl/x11_background.h"

namespace engine::sdl {

namespace {

// Compares whole names between blanks, since one extension's name can begin another's: a plain
// text search for GLX_EXT_swap_control would also find GLX_EXT_swap_control_tear. A null list
// counts as empty.
bool hasExtension(const char* extensions, std::string_view name) {
  std::string_view rest = extensions != nullptr ? extensions : "";
  while (!rest.empty()) {
    std::size_t end = rest.find(' ');
    if (rest.substr(0, end) == name) return true;
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return false;
}

// Check the extension before calling the result: GLX may return a non-null address even for a
// function that the display does not support.
template <typename Function>
Function glxFunction(const char* name) {
  return reinterpret_cast<Function>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

// While it lives, an X error is an answer to note (a profile the server refuses), not a reason for
// Xlib's handler to end the process.
class XErrorTrap {
 public:
  explicit XErrorTrap(Display* display) : display_(display) {
    // Waits until the server has answered earlier requests, so that their errors still go to the
    // previous handler and are not taken for errors of the trapped ones.
    XSync(display_, False);
    errorCode_ = 0;
    previous_ = XSetErrorHandler(&XErrorTrap::note);
  }
  ~XErrorTrap() {
    // Errors of the trapped requests may still be on their way; without this wait they would reach
    // the restored handler, and Xlib's default one ends the process.
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  XErrorTrap(const XErrorTrap&) = delete;
  XErrorTrap& operator=(const XErrorTrap&) = delete;

  bool failed() {
    // Requests are buffered and answered later, so the code means something only after this round
    // trip.
    XSync(display_, False);
    return errorCode_ != 0;
  }

 private:
  static int note(Display*, XErrorEvent* error) {
    errorCode_ = error->error_code;
    return 0;
  }
  // Static because Xlib passes the handler no data of the caller's. Traps therefore share it and
  // must not overlap: a second one would reset the first one's code.
  static inline int errorCode_ = 0;
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

// The double-buffered RGB configuration of the window's own visual, with a depth buffer when asked.
GLXFBConfig configForVisual(Display* display, int screen, VisualID visual, bool depthBuffer) {
  // Attributes and their values, a pair a line.
  // clang-format off
  const int wanted[] = {GLX_X_RENDERABLE,  True,
                        GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT,
                        GLX_RENDER_TYPE,   GLX_RGBA_BIT,
                        GLX_DOUBLEBUFFER,  True,
                        GLX_RED_SIZE,      8,
                        GLX_GREEN_SIZE,    8,
                        GLX_BLUE_SIZE,     8,
                        GLX_DEPTH_SIZE,    depthBuffer ? 24 : 0,
                        None};
  // clang-format on
  int count = 0;
  // The sizes asked for are minimums, so several configurations can match. Only one with the
  // window's own visual will do, as GLX refuses to make a context current on a window whose visual
  // does not fit it.
  GLXFBConfig* configs = glXChooseFBConfig(display, screen, wanted, &count);
  GLXFBConfig found = nullptr;
  for (int i = 0; i < count && found == nullptr; ++i) {
    int id = 0;
    if (glXGetFBConfigAttrib(display, configs[i], GLX_VISUAL_ID, &id) == Success &&
        static_cast<VisualID>(id) == visual)
      found = configs[i];
  }
  // Frees only the array; the configuration picked from it stays valid. With no match the result
  // is null, which the constructor turns into an exception.
  if (configs != nullptr) XFree(configs);
  return found;
}

}  // namespace

// The display and the window belong to SDL and are only borrowed; the context is owned and
// destroyed by GlxContext.
struct GlxContext::Handles {
  Display* display = nullptr;
  ::Window window = 0;
  GLXContext context = nullptr;
  std::string extensions;
};

GlxContext::GlxContext(SDL_Window* window, bool depthBuffer, bool coloured)
    : handles_(std::make_unique<Handles>()), coloured_(coloured ? window : nullptr) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the layout of the struct, so it must be filled in before the
  // call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    throw std::runtime_error("the window is not an X11 one");
  Display* display = info.info.x11.display;
  handles_->display = display;
  handles_->window = info.info.x11.window;

  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, handles_->window, &attributes) == 0)
    throw std::runtime_error("the X server does not describe the window");
  // Asked of the server itself: GL's own answer may be one it kept for an earlier display.
  int opcode = 0;
  int firstEvent = 0;
  int firstError = 0;
  // NoGlx is itself a std::runtime_error, so a caller that treats it differently must catch it
  // before the general type.
  if (!XQueryExtension(display, "GLX", &opcode, &firstEvent, &firstError))
    throw NoGlx("the X server has no GLX: through EGL");
  int screen = XScreenNumberOfScreen(attributes.screen);
  const char* extensions = glXQueryExtensionsString(display, screen);
  if (extensions == nullptr) throw std::runtime_error("GLX tells no extensions");
  handles_->extensions = extensions;
  if (!hasExtension(extensions, "GLX_ARB_create_context") ||
      !hasExtension(extensions, "GLX_EXT_create_context_es2_profile"))
    throw std::runtime_error("GLX makes no GL ES contexts here");
  VisualID visual = XVisualIDFromVisual(attributes.visual);
  GLXFBConfig config = configForVisual(display, screen, visual, depthBuffer);
  if (config == nullptr)
    throw std::runtime_error("GLX has no double-buffered RGB configuration" +
                             std::string(depthBuffer ? " with a depth buffer" : "") +
                             " for the window's visual");

  // The ES2 profile bit serves later ES versions too; the version pair in the list is what asks
  // for 3.0.
  auto createContext = glxFunction<PFNGLXCREATECONTEXTATTRIBSARBPROC>("glXCreateContextAttribsARB");
  // clang-format off
  const int version[] = {GLX_CONTEXT_MAJOR_VERSION_ARB, 3,
                         GLX_CONTEXT_MINOR_VERSION_ARB, 0,
                         GLX_CONTEXT_PROFILE_MASK_ARB,  GLX_CONTEXT_ES2_PROFILE_BIT_EXT,
                         None};
  // clang-format on
  {
    XErrorTrap trap(display);
    handles_->context = createContext(display, config, nullptr, True, version);
    // The server's refusal can arrive after the call has returned a handle, so a non-null context
    // is trusted only once the trap has seen no error; otherwise it is dropped and reported as a
    // failure below.
    if (trap.failed() && handles_->context != nullptr) {
      glXDestroyContext(display, handles_->context);
      handles_->context = nullptr;
    }
  }
  if (handles_->context == nullptr) throw std::runtime_error("GLX made no GL ES 3.0 context");
  if (!glXMakeCurrent(display, handles_->window, handles_->context)) {
    // The destructor does not run for an object whose constructor throws, so the context must be
    // destroyed here.
    glXDestroyContext(display, handles_->context);
    throw std::runtime_error("GLX cannot make the GL ES 3.0 context current");
  }
}

GlxContext::~GlxContext() {
  // SDL's video may have ended first (SDL_Quit), closing the display and the context with it.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  // Detached first, because GLX puts off destroying a context for as long as it is current.
  glXMakeCurrent(handles_->display, None, nullptr);
  glXDestroyContext(handles_->display, handles_->context);
}

void GlxContext::swap() {
  glXSwapBuffers(handles_->display, handles_->window);
  // The window is forgotten only when the call reports success, so until then each swap tries
  // again.
  if (coloured_ && setX11Background(coloured_, std::nullopt)) coloured_ = nullptr;
}

std::optional<std::string> GlxContext::setSwapInterval(int interval) {
  const char* extensions = handles_->extensions.c_str();
  // The EXT call returns nothing, so a refusal shows only as an X error and needs the trap; the
  // MESA one reports it by its return value. EXT is tried first and sets the interval for this
  // window's drawable.
  if (hasExtension(extensions, "GLX_EXT_swap_control")) {
    XErrorTrap trap(handles_->display);
    glxFunction<PFNGLXSWAPINTERVALEXTPROC>("glXSwapIntervalEXT")(handles_->display,
                                                                 handles_->window, interval);
    if (trap.failed()) return "the X server refused the swap interval";
    return std::nullopt;
  }
  if (hasExtension(extensions, "GLX_MESA_swap_control")) {
    if (glxFunction<PFNGLXSWAPINTERVALMESAPROC>("glXSwapIntervalMESA")(
            static_cast<unsigned>(interval)) != 0)
      return "GLX refused the swap interval";
    return std::nullopt;
  }
  return "this display's GLX cannot set the swap interval";
}

}  // namespace engine::sdl
