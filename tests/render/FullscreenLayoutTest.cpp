// Fullscreen switches lay the game out for the window as the display server has it: without a
// window manager (Xvfb) the switch is never carried out, although SDL then reports the screen's
// size, and with one the window really changes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiSystem.h"
#include "render/Backend.h"
#include "support/EngineTest.h"
// Last: the X headers' macros (None, Bool) would break the ones above.
#include <SDL_syswm.h>

using namespace dg;

namespace {

class FullscreenLayoutTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = render::Backend::DisplayProblem())
      GTEST_SKIP() << "No display for the backend test (" << *problem
                   << "); install Xvfb (xvfb-run) so that CTest can run it on a virtual display";
  }
  // The window's size by the X server's own account.
  static Vector2 ServerWindowSize() {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    XWindowAttributes a;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return {};
    return {static_cast<float>(a.width), static_cast<float>(a.height)};
  }
};

TEST_F(FullscreenLayoutTest, TheLayoutFollowsTheWindowThroughEveryModeChange) {
  render::Backend backend;
  render::WindowConfig config;
  config.width = 300;
  config.height = 500;
  config.vsync = false;
  ASSERT_TRUE(backend.Open(config));
  if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "the server size is read from X11";
  auto& ui = engine().Service<UiSystem>();
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      backend.PumpEvents(engine());
      engine().Step(dgtest::kDt);
      backend.DrawFrame(engine());
      SDL_Delay(5);
    }
  };
  auto f11 = [&] {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    frames(20);
  };
  frames(2);
  EXPECT_EQ(ui.screenSize(), Vector2(300, 500));
  f11();
  EXPECT_EQ(ui.screenSize(), ServerWindowSize()) << "into fullscreen";
  f11();
  EXPECT_EQ(ui.screenSize(), ServerWindowSize()) << "back to a window";
  // A resize reaches the layout as before.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 360, 640);
  frames(20);
  EXPECT_EQ(ui.screenSize(), ServerWindowSize()) << "after a resize";
}

}  // namespace
