// A known scene (sky, a red box, a green floor, a white particle) and a known UI (a blue bar,
// a yellow half-filled bar, a white label, a black panel with a circular hole) drawn in a real
// window; the screenshot's pixels must show them.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "engine/fx/ParticleEffect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/ui/Text.h"
#include "render/Backend.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;

namespace {

struct Rgb {
  int r, g, b;
};

class RenderSceneTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = render::Backend::DisplayProblem())
      GTEST_SKIP() << "No display for the render test (" << *problem
                   << "); install Xvfb (xvfb-run) so that CTest can run it on a virtual display";
  }
  Rgb At(const unsigned char* px, int w, int x, int yFromTop) {
    const unsigned char* p = px + (static_cast<size_t>(yFromTop) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
    return {p[0], p[1], p[2]};
  }
};

TEST_F(RenderSceneTest, SceneAndUiLandOnTheirPixels) {
  render::Backend backend;
  render::WindowConfig config;
  config.width = 270;
  config.height = 480;
  config.vsync = false;
  ASSERT_TRUE(backend.Open(config));

  auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
  cam->backgroundColor = {0, 0, 1, 1};
  cam->fieldOfView = 60;
  cam->transform()->SetPosition({0, 0, -10});
  // Unlit so that the colours are exact.
  auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
  box->material = {Color::red(), true, false};
  box->transform()->SetLocalScale({2, 2, 2});
  auto* floor = GameObject::Create("Floor")->AddComponent<MeshRenderer>();
  floor->mesh.shape = MeshShape::Plane;
  floor->mesh.size = {100, 1, 100};
  floor->material = {Color::green(), true, false};
  floor->transform()->SetPosition({0, -4, 0});

  // A big white particle hanging in the sky left of the box.
  auto* sparks = GameObject::Create("Sparks");
  sparks->transform()->SetPosition({-3, 2, 0});
  ParticleEmission e;
  e.burst = 1;
  e.speed = 0;
  e.lifetime = 100;
  e.startSize = e.endSize = 1.5f;
  e.startColor = e.endColor = Color::white();
  auto* fx = sparks->AddComponent<ParticleEffect>();
  fx->SetEmission(e);
  fx->Play();

  Canvas* canvas = dgtest::MakeCanvas("Canvas");
  // A bar across the top 10 % of the screen, and a half-filled yellow bar below it.
  auto* barRt = dgtest::MakeRect("Bar", canvas->transform(), {0, 0.9f}, {1, 1}, {0, 0});
  barRt->gameObject()->AddComponent<Image>()->SetColor({0, 0, 1, 1});
  auto* fillRt = dgtest::MakeRect("Fill", canvas->transform(), {0, 0.8f}, {1, 0.85f}, {0, 0});
  auto* fill = fillRt->gameObject()->AddComponent<Image>();
  fill->SetColor({1, 1, 0, 1});
  fill->SetType(Image::Type::Filled);
  fill->SetFillAmount(0.5f);
  // The transition's material: black with a transparent circle (radius in pixels) in its middle.
  auto* holeRt = dgtest::MakeRect("Hole", canvas->transform(), {0.6f, 0.05f}, {1, 0.25f}, {0, 0});
  auto* hole = holeRt->gameObject()->AddComponent<Image>();
  hole->SetColor(Color::black());
  hole->material().shader = "CircleHole";
  hole->material().SetFloat("_Slider", 20);
  auto* labelRt = dgtest::MakeRect("Label", barRt, {0, 0}, {1, 1}, {0, 0});
  auto* label = labelRt->gameObject()->AddComponent<Text>();
  label->SetText("Dragonguard");
  label->SetFontSize(120);

  for (int i = 0; i < 3; ++i) {
    engine().Step(dgtest::kDt);
    backend.DrawFrame(engine());
    if (i < 2) backend.Present();
  }
  auto file = std::filesystem::temp_directory_path() / ("dg_render_test_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(backend.SaveScreenshot(file));
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  std::filesystem::remove(file);
  EXPECT_EQ(w, static_cast<int>(backend.drawableSize().x));

  Vector3 spark = cam->WorldToScreenPoint({-3, 2, 0}, backend.drawableSize());
  struct Probe {
    const char* what;
    float fx, fy;  // fractions from the top-left
    Rgb expected;
  };
  const Probe probes[] = {
      {"box in the centre", 0.5f, 0.5f, {255, 0, 0}},
      {"sky beside the box", 0.1f, 0.5f, {0, 0, 255}},
      {"the particle's centre", spark.x / static_cast<float>(w), 1 - spark.y / static_cast<float>(h), {255, 255, 255}},
      {"floor at the bottom", 0.5f, 0.97f, {0, 255, 0}},
      {"filled half of the yellow bar", 0.25f, 0.175f, {255, 255, 0}},
      {"empty half shows the sky", 0.75f, 0.175f, {0, 0, 255}},
  };
  {
    SCOPED_TRACE("transition hole");
    Rgb corner = At(px, w, static_cast<int>(0.62f * static_cast<float>(w)),
                    static_cast<int>(0.93f * static_cast<float>(h)));
    EXPECT_LT(corner.r + corner.g + corner.b, 10);
    Rgb centre = At(px, w, static_cast<int>(0.8f * static_cast<float>(w)),
                    static_cast<int>(0.85f * static_cast<float>(h)));
    EXPECT_GT(centre.r + centre.g + centre.b, 200);  // the scene shows through
  }
  for (const auto& p : probes) {
    SCOPED_TRACE(p.what);
    Rgb c = At(px, w, static_cast<int>(p.fx * static_cast<float>(w)), static_cast<int>(p.fy * static_cast<float>(h)));
    EXPECT_NEAR(c.r, p.expected.r, 8);
    EXPECT_NEAR(c.g, p.expected.g, 8);
    EXPECT_NEAR(c.b, p.expected.b, 8);
  }
  // The label draws white glyphs over the bar: some pixels in its middle row are bright.
  int bright = 0;
  int row = static_cast<int>(0.05f * static_cast<float>(h));
  for (int x = 0; x < w; ++x) {
    Rgb c = At(px, w, x, row);
    if (c.r > 200 && c.g > 200) ++bright;
  }
  EXPECT_GT(bright, 5);
  stbi_image_free(px);
}

}  // namespace
