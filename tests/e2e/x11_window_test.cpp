#include <GLES3/gl3.h>
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/backend/sdl/platform.h"
#include "engine/core/runtime.h"
#include "window_fixture.h"

namespace {

// On an X server SDL makes the window without GL, so that it shows at once, and the GL ES 3.0
// context is made on it after: SDL holds none, and the one current draws into the window's own
// framebuffer, with the depth buffer asked for. (The renderer's tests run there too.)
TEST(X11WindowTest, TheContextIsMadeOnTheWindowThatSdlMadeWithoutGl) {
  window_tests::TestDrivers drivers;
  if (std::string_view(std::getenv("SDL_VIDEODRIVER")) != "x11")
    GTEST_SKIP() << "runs on an X server, with SDL_VIDEODRIVER=x11";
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

}  // namespace
