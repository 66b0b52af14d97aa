// The battle at every window shape: no HUD control over another, over a level's road or over
// one of its baskets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BasketLayer.h"
#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "engine/assets/PrefabCache.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/window/TbMsgTipWindow.h"
#include "levelmodel/map/BattleLayout.h"
#include "progression/level/LevelMgr.h"
#include "ui/BattleWindow.h"
#include "ui/ScreensTest.h"

namespace {

// Runs two checks on a live battle at each of four screen sizes and compares everything in screen
// pixels. Controls turns the HUD into named rectangles through Grow, and ExpectClear projects
// world points through the battle camera to see whether a rectangle contains them. The first test
// compares the controls with each other, then switches levels within the same battle and reads the
// controls afresh for each road. The second test uses the same point check with a tip as the only
// rectangle. The screen size is set before Boot, and the UI is refreshed before any rectangle is
// read.
struct Control {
  std::string name;
  dg::Rect rect;
};

// The screen rectangle of a HUD node with its shown children (badges and labels stick out).
void Grow(dg::Transform* t, dg::Rect& r, bool& any) {
  // A hidden node ends the walk for its whole subtree, so badges that aren't shown don't widen the
  // rectangle. If nothing is shown, `any` keeps the caller's value.
  if (!t->gameObject()->activeInHierarchy()) return;
  if (auto* rt = dynamic_cast<dg::RectTransform*>(t)) {
    const dg::Rect w = rt->worldRect();
    // The first rectangle replaces r, so the caller's starting value never enters the union.
    // Example: {10,10,20,20} joined with {25,5,10,10} spans x 10..35 and y 5..30, giving
    // {10,5,25,25}.
    if (!any) r = w;
    const float x0 = std::min(r.xMin(), w.xMin()), y0 = std::min(r.yMin(), w.yMin());
    const float x1 = std::max(r.xMax(), w.xMax()), y1 = std::max(r.yMax(), w.yMax());
    r = {x0, y0, x1 - x0, y1 - y0};
    any = true;
  }
  for (int i = 0; i < t->childCount(); ++i) Grow(t->GetChild(i), r, any);
}

// The comparisons are strict, so controls that only share an edge don't count as overlapping: x
// 0..100 beside x 100..200 passes.
bool Overlap(const dg::Rect& a, const dg::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class BattleFramingTest : public dgtest::ScreensTest, public ::testing::WithParamInterface<dg::Vector2> {
 protected:
  // The HUD's controls at the current screen, with the near-end warning shown.
  std::vector<Control> Controls() {
    // The warning must be on before measuring, since Grow skips hidden nodes and the "warning"
    // group would come back empty.
    Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(true));
    Step();
    engine().Service<dg::UiSystem>().Refresh();  // headless, nothing else lays the UI out
    std::vector<Control> out;
    // The nodes of one inner list merge into one rectangle, so they may overlap each other freely;
    // failures name the group by its first entry.
    const std::vector<std::vector<std::string>> groups = {{"btn_pause"},
                                                          {"ticketBG"},
                                                          {"lvBG", "lv"},
                                                          {"btnSpeed"},
                                                          {"percentBG"},
                                                          {"warning"},
                                                          {"BottomBG", "BottomProp"}};
    for (const auto& group : groups) {
      dg::Rect r;
      bool any = false;
      for (const auto& name : group)
        if (dg::Transform* t = BattleWindow::Instance()->transform()->Find("Root/" + name)) Grow(t, r, any);
      EXPECT_TRUE(any) << group[0];
      // A group with nothing shown has already failed above; leaving it out keeps its unmeasured
      // rectangle from causing further failures.
      if (any) out.push_back({group[0], r});
    }
    return out;
  }

  // Fails when a world point is off the screen or under a HUD control.
  void ExpectClear(const std::vector<Control>& controls, dg::Vector3 world, const std::string& what) {
    const dg::Vector2 screen = engine().Service<dg::UiSystem>().screenSize();
    const dg::Vector3 p = CameraCtrl::Instance()->castle_camera->WorldToScreenPoint(world, screen);
    // Only the pixel position is compared; the projected depth is dropped.
    const dg::Vector2 at{p.x, p.y};
    EXPECT_TRUE(dg::Rect(0, 0, screen.x, screen.y).Contains(at)) << what << " is off the screen";
    for (const Control& c : controls) EXPECT_FALSE(c.rect.Contains(at)) << what << " is under " << c.name;
  }
};

TEST_P(BattleFramingTest, HudControlsLeaveEachOtherTheRoadsAndTheBasketsUncovered) {
  engine().Service<dg::UiSystem>().SetScreenSize(GetParam());
  Boot(4);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  // At level index 4 the boss warning stays up for about two seconds and would otherwise be on
  // screen while the controls are measured.
  StepSeconds(2.5f);  // the boss banner has gone
  ASSERT_TRUE(IsOpen("BattleWindow"));
  ASSERT_NE(CameraCtrl::Instance()->castle_camera, nullptr);
  const std::vector<Control> controls = Controls();
  // Starting j after i visits each pair once and never compares a control with itself; seven
  // controls give 21 checks.
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect)) << controls[i].name << " and " << controls[j].name;

  // Every road a level plays (the two Normal roads ship unplayed), framed by such a level: its
  // stones up to the height of a dragon head or the princess, its cave's top, and the corners
  // of the level's baskets at their tops.
  for (const char* name : {"Easy_1", "Easy_2", "Easy_3", "Easy_4", "Easy_5", "Easy_6"}) {
    int level = -1;
    // Takes the first of 200 level indexes that plays this road. A road found nowhere leaves -1,
    // which the assertion below rejects.
    for (int lv = 0; lv < 200 && level < 0; ++lv)
      if (LevelMgr::GetMapStr(lv) == name) level = lv;
    ASSERT_GE(level, 0) << name;
    LevelMgr::Instance().levelInfo->SetCurLevel(level);
    LevelMgr::Instance().levelInfo->NextLevel(false);
    Step(2);
    // Controls, road and baskets are all looked up after the level change and its two steps, so
    // that they belong to the level being checked.
    const std::vector<Control> shown = Controls();
    const CastleView& view = *CastleViewMgr::Instance().castleView;
    dg::Transform* road = nullptr;
    // The road is the active part that has a RoadMesh child; the active check passes over roads
    // that are present but hidden.
    for (dg::Transform* part : view.Trans->children())
      if (part->gameObject()->activeInHierarchy() && part->Find("RoadMesh")) road = part;
    ASSERT_NE(road, nullptr) << name;
    dg::Transform* stones = road->Find("RoadMesh");
    ASSERT_NE(stones, nullptr);
    // Every third stone (0, 3, 6 and so on) samples the road, each at ground level and at 1.6
    // above it.
    for (int i = 0; i < stones->childCount(); i += 3) {
      const dg::Vector3 c = stones->GetChild(i)->position();
      for (float y : {0.0f, 1.6f}) ExpectClear(shown, c + dg::Vector3{0, y, 0}, std::string(name) + " road");
    }
    for (int i = 0; i < road->childCount(); ++i) {
      dg::Transform* t = road->GetChild(i);
      // rfind with position 0 is a prefix test, so any name beginning with "Cave" counts, whatever
      // follows it.
      if (t->gameObject()->name().rfind("Cave", 0) == 0)
        ExpectClear(shown, t->position() + dg::Vector3{0, 2.1f, 0}, std::string(name) + " cave");
    }
    // Corners are given in the basket's own space, from -half to half on x and z, and
    // TransformPoint carries them into the world with the box's placement.
    constexpr float half = BattleLayout::kBasketWidth * 0.5f;
    for (const BasketView* b : view.BasketPile->basketLayer->basketList)
      if (!b->HasUse())
        for (float x : {-half, half})
          for (float z : {-half, half})
            ExpectClear(shown, b->BoxTr->TransformPoint({x, BattleLayout::kBasketWallHeight, z}),
                        std::string(name) + " level's baskets");
  }
}

// A tip (here the one a prop's aim keeps up) covers no playing area: not the level's road, not
// the turret row, not the level's baskets.
TEST_P(BattleFramingTest, TipsLeaveTheRoadTheTurretsAndTheBasketsUncovered) {
  engine().Service<dg::UiSystem>().SetScreenSize(GetParam());
  Boot(4);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  StepSeconds(2.5f);
  TbMsgTipWindow::ShowSpecialTip("Tap the box you want to move");
  StepSeconds(0.5f);
  ASSERT_TRUE(IsOpen("TbMsgTipWindow"));
  // Headless, the tip's rectangles are only laid out by this call, so it has to come before Grow.
  engine().Service<dg::UiSystem>().Refresh();
  dg::Rect tip;
  bool any = false;
  Grow(TbMsgTipWindow::Instance()->transform()->Find("Root"), tip, any);
  ASSERT_TRUE(any);
  // Wrapping the tip as a one-entry list lets ExpectClear serve both tests.
  const std::vector<Control> controls = {{"the tip", tip}};
  const CastleView* castle = CastleViewMgr::Instance().castleView.get();
  ASSERT_TRUE(castle && castle->turretCacheProxy);
  dg::Transform* road = nullptr;
  for (dg::Transform* part : castle->Trans->children())
    if (part->gameObject()->activeInHierarchy() && part->Find("RoadMesh")) road = part;
  ASSERT_NE(road, nullptr);
  dg::Transform* stones = road->Find("RoadMesh");
  for (int i = 0; i < stones->childCount(); i += 3) ExpectClear(controls, stones->GetChild(i)->position(), "the road");
  // Without this check an empty slot list would let the loop below pass with nothing tested.
  ASSERT_FALSE(castle->turretCacheProxy->cacheList.empty());
  for (const auto& slot : castle->turretCacheProxy->cacheList)
    if (slot->Trans) ExpectClear(controls, slot->Trans->position(), "a turret slot");
  constexpr float half = BattleLayout::kBasketWidth * 0.5f;
  for (const BasketView* b : castle->BasketPile->basketLayer->basketList)
    if (!b->HasUse())
      for (float x : {-half, half})
        for (float z : {-half, half})
          ExpectClear(controls, b->BoxTr->TransformPoint({x, BattleLayout::kBasketWallHeight, z}), "a basket");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleFramingTest,
                         ::testing::Values(dg::Vector2{540, 960}, dg::Vector2{1080, 1920}, dg::Vector2{1920, 1080},
                                           dg::Vector2{1080, 2400}),
                         [](const ::testing::TestParamInfo<dg::Vector2>& test) {
                           // Casting to int gives names such as 540x960; to_string of a float
                           // would add a decimal point, which GoogleTest doesn't accept in a test
                           // name.
                           return std::to_string(static_cast<int>(test.param.x)) + "x" +
                                  std::to_string(static_cast<int>(test.param.y));
                         });

}  // namespace
