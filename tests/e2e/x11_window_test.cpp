#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/backend/sdl/platform.h"
#include "engine/core/runtime.h"
#include "window_fixture.h"

// Last: Xlib's macros (None, Bool, Status) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool onX11() { return std::string_view(std::getenv("SDL_VIDEODRIVER")) == "x11"; }
// The X server of this run offers no GLX (Xvfb -extension GLX), as some remote displays do.
bool withoutGlx() { return std::getenv("BLOCKPAINT_TEST_NO_GLX") != nullptr; }

// On an X server SDL makes the window without GL, so that it shows at once, and the GL ES 3.0
// context is made on it after: SDL holds none, and the one current draws into the window's own
// framebuffer, with the depth buffer asked for. (The renderer's tests run there too.)
TEST(X11WindowTest, TheContextIsMadeOnTheWindowThatSdlMadeWithoutGl) {
  window_tests::TestDrivers drivers;
  if (!onX11() || withoutGlx()) GTEST_SKIP() << "runs on an X server with GLX";
  for (bool depthBuffer : {true, false}) {
    SCOPED_TRACE(depthBuffer ? "with a depth buffer" : "without one");
    engine::Runtime runtime;
    engine::sdl::Platform platform(
        runtime, {.width = 320, .height = 200, .depthBuffer = depthBuffer, .vsync = false});
    EXPECT_EQ(SDL_GL_GetCurrentContext(), nullptr) << "the context is not SDL's";
    std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_TRUE(version.starts_with("OpenGL ES 3.")) << version;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint red = 0;
    GLint depth = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK,
                                          GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE, &red);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                          GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depth);
    EXPECT_EQ(red, 8);
    if (depthBuffer) {
      EXPECT_EQ(depth, 24);
    }
    EXPECT_EQ(platform.drawableSize().width, 320);
    EXPECT_EQ(platform.drawableSize().height, 200);
  }
}

// Between appearing and its first frame the window shows the colour the scene clears to, not
// what the screen held there.
TEST(X11WindowTest, UntilItsFirstFrameTheWindowShowsTheScenesColour) {
  window_tests::TestDrivers drivers;
  if (!onX11() || withoutGlx()) GTEST_SKIP() << "runs on an X server with GLX";
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  engine::Runtime runtime;
  engine::sdl::Platform platform(runtime, {.width = 320,
                                           .height = 200,
                                           .vsync = false,
                                           .background = engine::Color{0.2f, 0.4f, 0.6f, 1}});
  // The window stands in the middle of the screen, with nothing over it.
  Screen* screen = DefaultScreenOfDisplay(display);
  XImage* image = XGetImage(display, RootWindowOfScreen(screen), WidthOfScreen(screen) / 2,
                            HeightOfScreen(screen) / 2, 1, 1, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  XCloseDisplay(display);
  EXPECT_EQ(pixel & 0xFFFFFF, 0x336699u);
}

// An X server without GLX still gets the window: SDL makes its context through EGL.
TEST(X11WindowTest, WithoutGlxTheContextComesThroughEgl) {
  window_tests::TestDrivers drivers;
  if (!onX11() || !withoutGlx()) GTEST_SKIP() << "runs on an X server without GLX";
  engine::Runtime runtime;
  engine::sdl::Platform platform(runtime, {.width = 320, .height = 200, .vsync = false});
  EXPECT_NE(SDL_GL_GetCurrentContext(), nullptr) << "the context is SDL's";
  std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  EXPECT_TRUE(version.starts_with("OpenGL ES 3.")) << version;
  EXPECT_EQ(platform.drawableSize().width, 320);
}

}  // namespace
