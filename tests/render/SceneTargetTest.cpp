// Windows with more pixels than the 1080 x 1920 reference draw their scene offscreen at that
// many pixels and scale it up, with the UI over it at the window's own resolution.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "render/Backend.h"
#include "render/SceneTarget.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;

namespace {

TEST(SceneTargetSize, OnlyWindowsAboveTheReferenceDrawTheSceneSmaller) {
  struct Case {
    int width, height;
    bool smaller;
  };
  const Case cases[] = {{540, 960, false},  {1080, 1920, false}, {1920, 1080, false},
                        {1440, 2560, true}, {2160, 3840, true},  {3840, 2160, true}};
  for (const Case& c : cases) {
    const auto s = render::SceneTarget::SceneSize(c.width, c.height);
    const long pixels = static_cast<long>(s.width) * s.height;
    EXPECT_EQ(s.width < c.width, c.smaller) << c.width << "x" << c.height;
    if (c.smaller) {
      EXPECT_LE(pixels, render::SceneTarget::kMaxScenePixels) << c.width << "x" << c.height;
      // The shape of the window is kept.
      EXPECT_NEAR(static_cast<double>(s.width) / s.height, static_cast<double>(c.width) / c.height, 0.01);
    }
  }
}

class SceneTargetTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = render::Backend::DisplayProblem()) GTEST_SKIP() << "No display (" << *problem << ")";
  }
};

TEST_F(SceneTargetTest, ALargeWindowShowsTheSceneScaledUpUnderAFullResolutionUi) {
  render::Backend backend;
  render::WindowConfig config;
  config.width = 1280;
  config.height = 2000;
  config.vsync = false;
  ASSERT_TRUE(backend.Open(config));
  const Vector2 drawable = backend.drawableSize();
  if (drawable.x * drawable.y <= static_cast<float>(render::SceneTarget::kMaxScenePixels))
    GTEST_SKIP() << "the display gave a smaller window";
  EXPECT_LT(backend.sceneSize().x, drawable.x);

  auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
  cam->backgroundColor = {0, 0, 1, 1};
  cam->fieldOfView = 60;
  cam->transform()->SetPosition({0, 0, -10});
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->material = {Color::red(), true, false};
  box->transform()->SetLocalScale({2, 2, 2});
  Canvas* canvas = dgtest::MakeCanvas("Canvas");
  // A green bar whose lower edge falls on a whole pixel row of the window.
  auto* rt = dgtest::MakeRect("Bar", canvas->transform(), {0, 0.9f}, {1, 1}, {0, 0});
  rt->gameObject()->AddComponent<Image>()->SetColor({0, 1, 0, 1});

  for (int i = 0; i < 2; ++i) {
    engine().Step(dgtest::kDt);
    backend.DrawFrame(engine());
    if (i == 0) backend.Present();
  }
  auto file = std::filesystem::temp_directory_path() / ("dg_scene_target_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(backend.SaveScreenshot(file));
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 3);
  std::filesystem::remove(file);
  ASSERT_NE(px, nullptr);
  auto at = [&](int x, int yFromTop) {
    return px + (static_cast<size_t>(yFromTop) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 3;
  };
  EXPECT_EQ(w, static_cast<int>(drawable.x));
  const unsigned char* centre = at(w / 2, h / 2);
  EXPECT_GT(centre[0], 240) << "the box fills the middle";
  EXPECT_LT(centre[2], 15);
  const unsigned char* sky = at(w / 10, h / 2);
  EXPECT_GT(sky[2], 240) << "the sky around it";
  const unsigned char* bar = at(w / 2, h / 40);
  EXPECT_GT(bar[1], 240) << "the UI over the scene";
  // The UI is not scaled: the row just under the bar is sky, not a blend of both.
  const int barBottom = static_cast<int>(static_cast<float>(h) * 0.1f);
  const unsigned char* below = at(w / 10, barBottom + 1);
  EXPECT_LT(below[1], 15) << "the bar's edge is blurred";
  stbi_image_free(px);
}

}  // namespace
