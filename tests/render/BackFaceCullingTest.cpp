// Culled back faces leave every closed mesh kind whole from outside and invisible from
// inside, mirrored or not: a shape wound the wrong way, or a camera whose handedness was
// not taken into account, shows its inside or loses its front.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "render/Backend.h"
#include "support/EngineTest.h"

using namespace dg;

namespace {

class BackFaceCullingTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = render::Backend::DisplayProblem()) GTEST_SKIP() << "No display (" << *problem << ")";
  }
  // Red, green and blue of the drawn frame's centre pixel.
  std::array<int, 3> CentrePixel(render::Backend& backend) {
    engine().Step(dgtest::kDt);
    backend.DrawFrame(engine());
    auto file = std::filesystem::temp_directory_path() / ("dg_cull_test_" + std::to_string(::getpid()) + ".png");
    EXPECT_TRUE(backend.SaveScreenshot(file));
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
    std::filesystem::remove(file);
    if (!px) return {-1, -1, -1};
    const unsigned char* p = px +
                             (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
    std::array<int, 3> rgb{p[0], p[1], p[2]};
    stbi_image_free(px);
    backend.Present();
    return rgb;
  }
};

TEST_F(BackFaceCullingTest, ClosedShapesShowTheirOutsideOnly) {
  render::Backend backend;
  render::WindowConfig config;
  config.width = 120;
  config.height = 120;
  config.vsync = false;
  ASSERT_TRUE(backend.Open(config));
  auto* cam = GameObject::Create("MainCamera")->AddComponent<Camera>();
  cam->backgroundColor = {0, 0, 1, 1};
  cam->fieldOfView = 60;

  struct Case {
    const char* name;
    MeshShape shape;
    Vector3 scale;
  };
  const Case cases[] = {
      {"box", MeshShape::Box, {4, 4, 4}},
      {"mirrored box", MeshShape::Box, {-4, 4, 4}},
      {"rounded box", MeshShape::RoundedBox, {4, 4, 4}},
      {"sphere", MeshShape::Sphere, {4, 4, 4}},
      {"cylinder", MeshShape::Cylinder, {4, 4, 4}},
      {"mirrored cylinder", MeshShape::Cylinder, {4, -4, 4}},
      {"cone", MeshShape::Cone, {4, 4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* mesh = GameObject::Create(c.name)->AddComponent<MeshRenderer>();
    mesh->mesh.shape = c.shape;
    mesh->mesh.radius = 0.3f;
    mesh->material = {Color::red(), true, false};  // unlit, so that the colour is exact
    mesh->transform()->SetLocalScale(c.scale);

    cam->transform()->SetPosition({0, 0, -10});
    auto outside = CentrePixel(backend);
    EXPECT_GT(outside[0], 240) << "seen from outside, the shape is there";
    EXPECT_LT(outside[2], 16);
    cam->transform()->SetPosition({0, 0, 0});
    auto inside = CentrePixel(backend);
    EXPECT_LT(inside[0], 16) << "seen from inside, every face is a back face";
    EXPECT_GT(inside[2], 240);
    GameObject::Destroy(mesh->gameObject());
    engine().Step(dgtest::kDt);
  }
}

}  // namespace
