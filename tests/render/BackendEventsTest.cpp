// SDL events reach the engine the way the game expects: a click is a tap on the button
// under it (window points scaled to drawable pixels, y flipped), Esc is a back event, and
// losing focus reaches the focus hooks.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "render/Backend.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;

namespace {

class FocusProbe : public Component {
  DG_COMPONENT(FocusProbe)
 public:
  int lost = 0;

 protected:
  void OnApplicationFocus(bool focus) override { lost += focus ? 0 : 1; }
};

class BackendEventsTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = render::Backend::DisplayProblem())
      GTEST_SKIP() << "No display for the backend test (" << *problem
                   << "); install Xvfb (xvfb-run) so that CTest can run it on a virtual display";
  }
  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = 0;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
};

TEST_F(BackendEventsTest, ClicksKeysAndFocusReachTheEngine) {
  render::Backend backend;
  render::WindowConfig config;
  config.width = 270;
  config.height = 480;
  config.vsync = false;
  ASSERT_TRUE(backend.Open(config));
  backend.PumpEvents(engine());  // the window's own start-up events
  backend.DrawFrame(engine());

  Canvas* canvas = dgtest::MakeCanvas("Canvas");
  // A button over the top quarter of the screen.
  auto* rt = dgtest::MakeRect("Top", canvas->transform(), {0, 0.75f}, {1, 1}, {0, 0});
  rt->gameObject()->AddComponent<Image>();
  int clicks = 0;
  rt->gameObject()->AddComponent<Button>()->AddListener([&] { ++clicks; });
  auto* probe = GameObject::Create("Probe")->AddComponent<FocusProbe>();
  int backs = 0;
  engine().Service<InputSystem>().AddBackListener([&] { ++backs; });

  auto frame = [&] {
    backend.PumpEvents(engine());
    engine().Step(dgtest::kDt);
    backend.DrawFrame(engine());
  };
  frame();
  // Window points from the top-left: y = 40 is near the top, y = 400 near the bottom.
  PushMouse(SDL_MOUSEBUTTONDOWN, 135, 40);
  PushMouse(SDL_MOUSEBUTTONUP, 135, 40);
  frame();
  EXPECT_EQ(clicks, 1);
  PushMouse(SDL_MOUSEBUTTONDOWN, 135, 400);
  PushMouse(SDL_MOUSEBUTTONUP, 135, 400);
  frame();
  EXPECT_EQ(clicks, 1);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  frame();
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(probe->lost, 1);
}

}  // namespace
