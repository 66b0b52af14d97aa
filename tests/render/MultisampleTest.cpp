// Multisampling: a window asking for more samples than the driver has falls back to a plain
// one, and the UI's edges (and with them its text) stay hard in a multisampled window.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Image.h"
#include "render/Backend.h"
#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;

namespace {

constexpr int kSide = 120;

struct Frame {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int x, int y) const {
    return rgba.data() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  }
};

class MultisampleTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = render::Backend::DisplayProblem()) GTEST_SKIP() << "No display (" << *problem << ")";
  }
  static render::WindowConfig Config() {
    render::WindowConfig config;
    config.width = kSide;
    config.height = kSide;
    config.vsync = false;
    return config;
  }
  // A red unlit box turned about the view axis in front of a blue sky: its edges are slanted.
  void SlantedBox() {
    auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 1, 1};
    cam->fieldOfView = 60;
    cam->transform()->SetPosition({0, 0, -10});
    auto* box = GameObject::Create("Box")->AddComponent<MeshRenderer>();
    box->mesh.shape = MeshShape::Box;
    box->material = {Color::red(), true, false};
    box->transform()->SetLocalScale({4, 4, 4});
    box->transform()->SetRotation(Quaternion::Euler(0, 0, 27));
  }
  Frame Draw(render::Backend& backend) {
    Frame f;
    for (int i = 0; i < 2; ++i) {
      engine().Step(dgtest::kDt);
      backend.DrawFrame(engine());
      if (i == 0) backend.Present();
    }
    auto file = std::filesystem::temp_directory_path() / ("dg_msaa_test_" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(file));
    int n = 0;
    unsigned char* px = stbi_load(file.c_str(), &f.width, &f.height, &n, 4);
    std::filesystem::remove(file);
    if (px) f.rgba.assign(px, px + static_cast<size_t>(f.width) * static_cast<size_t>(f.height) * 4);
    stbi_image_free(px);
    backend.Present();
    return f;
  }
  // Pixels part red and part blue: where an edge was blended.
  static int Blended(const Frame& f) {
    int n = 0;
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) n += f.At(x, y)[0] > 40 && f.At(x, y)[2] > 40;
    return n;
  }
};

TEST_F(MultisampleTest, ADriverWithoutTheSamplesAskedForStillGetsAWindow) {
  render::Backend backend;
  backend.RequestMultisamples(1024);  // more than any driver offers
  ASSERT_TRUE(backend.Open(Config()));
  EXPECT_EQ(backend.multisamples(), 0);
  SlantedBox();
  const Frame f = Draw(backend);
  ASSERT_EQ(f.width, kSide);
  const unsigned char* centre = f.At(kSide / 2, kSide / 2);
  EXPECT_GT(centre[0], 240) << "the box is drawn";
}

TEST_F(MultisampleTest, UiEdgesOffWholePixelsStayHard) {
  render::Backend backend;
  ASSERT_TRUE(backend.Open(Config()));
  auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
  cam->backgroundColor = {0, 0, 1, 1};
  Canvas* canvas = dgtest::MakeCanvas("Canvas");
  // Edges half way across a pixel: 36.5 and 83.5 of 120.
  auto* rt = dgtest::MakeRect("Bar", canvas->transform(), {36.5f / kSide, 0.25f}, {83.5f / kSide, 0.75f}, {0, 0});
  rt->gameObject()->AddComponent<Image>()->SetColor({1, 0, 0, 1});
  const Frame f = Draw(backend);
  ASSERT_EQ(f.width, kSide);
  EXPECT_GT(f.At(kSide / 2, kSide / 2)[0], 240) << "the bar is drawn";
  EXPECT_EQ(Blended(f), 0) << "the bar's edges are blended";
}

}  // namespace
