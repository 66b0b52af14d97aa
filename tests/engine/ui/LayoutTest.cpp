// Canvas scaling, anchors and pivots give the numbers a designer expects.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/EngineTest.h"
#include "support/UiBuilder.h"

using namespace dg;
using dgtest::MakeCanvas;
using dgtest::MakeRect;
using dgtest::Ui;

namespace {

class LayoutTest : public dgtest::EngineTest {};

struct ScaleCase {
  Vector2 screen;
  float match;
  float scale;
  Vector2 size;
};

TEST_F(LayoutTest, CanvasScalesFromTheReferenceResolution) {
  const ScaleCase cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},           // the reference itself
      {{540, 960}, 0, 0.5f, {1080, 1920}},          // same shape, half the pixels
      {{1440, 1920}, 0, 1.3333334f, {1080, 1440}},  // 3:4 matching width: shorter canvas
      {{1440, 1920}, 1, 1, {1440, 1920}},           // 3:4 matching height: wider canvas
      {{1170, 2532}, 0, 1.0833334f, {1080, 2337.2307f}},
      {{1920, 1080}, 0.5f, 1, {1920, 1080}},  // halfway in log space: the two ratios cancel
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
    Canvas* canvas = MakeCanvas("Canvas", 0, c.match);
    Ui().SetScreenSize(c.screen);
    Ui().Refresh();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    EXPECT_NEAR(canvas->size().x, c.size.x, 0.01f);
    EXPECT_NEAR(canvas->size().y, c.size.y, 0.01f);
    // The canvas covers the screen exactly.
    Rect r = canvas->rectTransform()->worldRect();
    EXPECT_NEAR(r.x, 0, 0.01f);
    EXPECT_NEAR(r.y, 0, 0.01f);
    EXPECT_NEAR(r.width, c.screen.x, 0.05f);
    EXPECT_NEAR(r.height, c.screen.y, 0.05f);
    GameObject::Destroy(canvas->gameObject());
    Step();
  }
}

TEST_F(LayoutTest, AnchorsAndPivotsPlaceRectangles) {
  Canvas* canvas = MakeCanvas("Canvas");
  Ui().SetScreenSize({540, 960});  // scale 0.5: canvas units are half pixels
  Ui().Refresh();
  Transform* root = canvas->transform();
  // Stretched over the parent with 20-unit margins left and right, 100 at top and bottom.
  auto* panel = MakeRect("Panel", root, {0, 0}, {1, 1}, {-40, -200});
  // A 200 × 100 badge hung in the panel's top-right corner by its own top-right corner.
  auto* badge = MakeRect("Badge", panel, {1, 1}, {1, 1}, {200, 100}, {-10, -10}, {1, 1});
  // A bar along the bottom of the panel, 80 high, full width.
  auto* bar = MakeRect("Bar", panel, {0, 0}, {1, 0}, {0, 80}, {0, 0}, {0.5f, 0});
  Ui().Refresh();

  EXPECT_EQ(panel->rect(), (Rect{-520, -860, 1040, 1720}));
  EXPECT_EQ(badge->rect(), (Rect{-200, -100, 200, 100}));
  EXPECT_EQ(badge->anchoredPosition(), (Vector2{-10, -10}));
  EXPECT_EQ(bar->rect(), (Rect{-520, 0, 1040, 80}));

  // World space is screen pixels.
  Rect badgeOnScreen = badge->worldRect();
  EXPECT_NEAR(badgeOnScreen.xMax(), 540 - 10 * 0.5f - 20 * 0.5f, 1e-3f);
  EXPECT_NEAR(badgeOnScreen.yMax(), 960 - 10 * 0.5f - 100 * 0.5f, 1e-3f);
  EXPECT_NEAR(badgeOnScreen.width, 100, 1e-3f);
  Rect barOnScreen = bar->worldRect();
  EXPECT_NEAR(barOnScreen.y, 50, 1e-3f);
  EXPECT_NEAR(barOnScreen.height, 40, 1e-3f);

  // Moving the pivot keeps the anchored position: the badge now hangs from its centre.
  badge->SetPivot({0.5f, 0.5f});
  EXPECT_EQ(badge->anchoredPosition(), (Vector2{-10, -10}));
  EXPECT_NEAR(badge->worldRect().xMax(), 540 - 10 * 0.5f - 20 * 0.5f + 50, 1e-3f);
}

TEST_F(LayoutTest, ResizingKeepsAnchoredPositions) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* corner = MakeRect("Corner", canvas->transform(), {1, 1}, {1, 1}, {100, 100}, {-50, -50});
  Ui().SetScreenSize({1080, 1920});
  Ui().Refresh();
  EXPECT_NEAR(corner->worldRect().xMax(), 1080, 1e-3f);
  // A wider screen changes the canvas size; the corner stays in the corner.
  Ui().SetScreenSize({1440, 1920});
  Ui().Refresh();
  EXPECT_EQ(corner->anchoredPosition(), (Vector2{-50, -50}));
  EXPECT_NEAR(corner->worldRect().xMax(), 1440, 1e-3f);
  EXPECT_NEAR(corner->worldRect().yMax(), 1920, 1e-3f);
}

TEST_F(LayoutTest, PrefabAnchoredPositionLandsOnTheRealParent) {
  Canvas* canvas = MakeCanvas("Canvas");
  Ui().Refresh();
  auto* go = GameObject::Create("FromPrefab");
  auto* rt = go->AddComponent<RectTransform>();
  rt->ReadProperties(nlohmann::json{{"anchorMin", {0, 0}},
                                    {"anchorMax", {0, 0}},
                                    {"pivot", {0, 0}},
                                    {"sizeDelta", {10, 10}},
                                    {"anchoredPosition", {30, 40}}});
  rt->SetParent(canvas->transform(), false);
  Ui().Refresh();
  EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, 40}));
  EXPECT_NEAR(rt->worldRect().x, 30, 1e-3f);
  EXPECT_NEAR(rt->worldRect().y, 40, 1e-3f);
}

}  // namespace
