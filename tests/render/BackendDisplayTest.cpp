// The display the start-up check opens is let go with the window, so that the driver ends with
// the window rather than at the process's exit.
#include <SDL.h>
#include <gtest/gtest.h>

#include "render/Backend.h"
#include "support/EngineTest.h"

namespace {

class BackendDisplayTest : public dgtest::EngineTest {
 protected:
  static dg::render::WindowConfig SmallWindow() {
    dg::render::WindowConfig config;
    config.width = 270;
    config.height = 480;
    config.vsync = false;
    return config;
  }
};

TEST_F(BackendDisplayTest, TheCheckedDisplayClosesWithTheWindow) {
  if (auto problem = dg::render::Backend::DisplayProblem())
    GTEST_SKIP() << "No display for the backend test (" << *problem << ")";
  EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  {
    dg::render::Backend backend;
    ASSERT_TRUE(backend.Open(SmallWindow()));
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  // A later window checks and opens the display again.
  EXPECT_FALSE(dg::render::Backend::DisplayProblem().has_value());
  dg::render::Backend again;
  EXPECT_TRUE(again.Open(SmallWindow()));
}

}  // namespace
