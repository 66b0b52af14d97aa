// A picture that is missing or damaged is drawn as a magenta and black checker, never as plain
// white, so that a white label on it stays readable and the fault shows.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "render/Backend.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/UiBuilder.h"

using namespace dg;

namespace {

// Draws one image whose PNG is cut off and one whose sprite name is unknown, then counts magenta,
// black and white pixels in a screenshot. The damaged one gets a hand-made Sprite through
// SetSprite, the missing one a name through ReadProperties, so both ways to a faulty picture are
// covered. Tests are skipped where no display can be opened.
class RenderPlaceholderTest : public dgtest::EngineTest {
 protected:
  void SetUp() override {
    if (auto problem = render::Backend::DisplayProblem())
      GTEST_SKIP() << "No display for the render test (" << *problem
                   << "); install Xvfb (xvfb-run) so that CTest can run it on a virtual display";
  }
};

TEST_F(RenderPlaceholderTest, MissingAndDamagedPicturesShowTheChecker) {
  render::Backend backend;
  render::WindowConfig config;
  config.width = 270;
  config.height = 480;
  config.vsync = false;
  ASSERT_TRUE(backend.Open(config));

  // A PNG whose header reads (so the sprite has a size) but whose pixels are cut off.
  dgtest::TempDir dir;
  const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13,
                                  'I',  'H', 'D', 'R', 0,    0,    0,    64,   0, 0, 0, 64};
  const auto damaged = dir.Write("damaged.png", std::string(reinterpret_cast<const char*>(header), sizeof header));
  Sprite cut;
  cut.name = "damaged";
  cut.setName = "Test";
  cut.imagePath = damaged;
  cut.width = cut.height = 64;

  Canvas* canvas = dgtest::MakeCanvas("Canvas");
  // Anchors count from the bottom, so 0.5 to 1 is the upper half of the window; the screenshot's
  // rows count from the top, which puts this image in the first band checked below.
  auto* top =
      dgtest::MakeRect("Damaged", canvas->transform(), {0, 0.5f}, {1, 1}, {0, 0})->gameObject()->AddComponent<Image>();
  top->SetSprite(cut);
  auto* bottom =
      dgtest::MakeRect("Missing", canvas->transform(), {0, 0}, {1, 0.5f}, {0, 0})->gameObject()->AddComponent<Image>();
  bottom->ReadProperties(nlohmann::json{{"sprite", "NoSuchSet/no_such_sprite"}});
  ASSERT_TRUE(bottom->spriteMissing());

  for (int i = 0; i < 2; ++i) {
    engine().Step(dgtest::kDt);
    backend.DrawFrame(engine());
    // The last frame is not presented: after a swap the back buffer's contents are undefined, and
    // the screenshot is still to come.
    if (i < 1) backend.Present();
  }
  // The process id keeps test runs side by side from overwriting each other's file.
  const auto file = std::filesystem::temp_directory_path() /
                    ("dg_placeholder_test_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(backend.SaveScreenshot(file));
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels fixes the stride used below, whatever the file holds.
  unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  std::filesystem::remove(file);
  // At a height of 480 the bands are rows 48 to 192 and 288 to 432, well clear of the seam between
  // the images at 240.
  for (const auto& [what, from, to] : {std::tuple{"damaged", 0.1f, 0.4f}, std::tuple{"missing", 0.6f, 0.9f}}) {
    SCOPED_TRACE(what);
    int magenta = 0, black = 0, white = 0;
    for (int y = static_cast<int>(from * static_cast<float>(h)); y < static_cast<int>(to * static_cast<float>(h));
         y += 3)
      for (int x = 0; x < w; x += 3) {
        const unsigned char* p = px + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        // Blended pixels on the edges of the squares fall in none of the three counts. A band at
        // 270 x 480 gives 90 x 48 = 4320 samples, so more than 10 of a colour is a low bar, while
        // a single white one fails.
        if (p[0] > 200 && p[1] < 60 && p[2] > 200) ++magenta;
        if (p[0] < 60 && p[1] < 60 && p[2] < 60) ++black;
        if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
      }
    EXPECT_GT(magenta, 10);
    EXPECT_GT(black, 10);
    EXPECT_EQ(white, 0);
  }
  stbi_image_free(px);
}

}  // namespace
