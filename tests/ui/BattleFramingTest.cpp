// The battle at every window shape: no HUD control over another, over a road or over a basket.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
#include "ui/BattleWindow.h"
#include "ui/ScreensTest.h"

namespace {

struct Control {
  std::string name;
  dg::Rect rect;
};

// The screen rectangle of a HUD node with its shown children (badges and labels stick out).
void Grow(dg::Transform* t, dg::Rect& r, bool& any) {
  if (!t->gameObject()->activeInHierarchy()) return;
  if (auto* rt = dynamic_cast<dg::RectTransform*>(t)) {
    const dg::Rect w = rt->worldRect();
    if (!any) r = w;
    const float x0 = std::min(r.xMin(), w.xMin()), y0 = std::min(r.yMin(), w.yMin());
    const float x1 = std::max(r.xMax(), w.xMax()), y1 = std::max(r.yMax(), w.yMax());
    r = {x0, y0, x1 - x0, y1 - y0};
    any = true;
  }
  for (int i = 0; i < t->childCount(); ++i) Grow(t->GetChild(i), r, any);
}

bool Overlap(const dg::Rect& a, const dg::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

class BattleFramingTest : public dgtest::ScreensTest, public ::testing::WithParamInterface<dg::Vector2> {
 protected:
  // The HUD's controls at the current screen, with the near-end warning shown.
  std::vector<Control> Controls() {
    Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(true));
    Step();
    engine().Service<dg::UiSystem>().Refresh();  // headless, nothing else lays the UI out
    std::vector<Control> out;
    const std::vector<std::vector<std::string>> groups = {
        {"btn_pause"}, {"ticketBG"}, {"lvBG", "lv"}, {"btnSpeed"}, {"percentBG"}, {"warning"},
        {"BottomBG", "BottomProp"}};
    for (const auto& group : groups) {
      dg::Rect r;
      bool any = false;
      for (const auto& name : group)
        if (dg::Transform* t = BattleWindow::Instance()->transform()->Find("Root/" + name)) Grow(t, r, any);
      EXPECT_TRUE(any) << group[0];
      if (any) out.push_back({group[0], r});
    }
    return out;
  }

  // Fails when a world point is off the screen or under a HUD control.
  void ExpectClear(const std::vector<Control>& controls, dg::Vector3 world, const std::string& what) {
    const dg::Vector2 screen = engine().Service<dg::UiSystem>().screenSize();
    const dg::Vector3 p = CameraCtrl::Instance()->castle_camera->WorldToScreenPoint(world, screen);
    const dg::Vector2 at{p.x, p.y};
    EXPECT_TRUE(dg::Rect(0, 0, screen.x, screen.y).Contains(at)) << what << " is off the screen";
    for (const Control& c : controls) EXPECT_FALSE(c.rect.Contains(at)) << what << " is under " << c.name;
  }
};

TEST_P(BattleFramingTest, HudControlsLeaveEachOtherTheRoadsAndTheBasketsUncovered) {
  engine().Service<dg::UiSystem>().SetScreenSize(GetParam());
  Boot(4);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  StepSeconds(2.5f);  // the boss banner has gone
  ASSERT_TRUE(IsOpen("BattleWindow"));
  ASSERT_NE(CameraCtrl::Instance()->castle_camera, nullptr);
  const std::vector<Control> controls = Controls();
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(Overlap(controls[i].rect, controls[j].rect)) << controls[i].name << " and " << controls[j].name;

  // Every road's stones, up to the height of a dragon head or the princess, and its cave's top.
  for (const char* name : {"Easy_1", "Easy_2", "Easy_3", "Easy_4", "Easy_5", "Easy_6", "Normal_2", "Normal_5"}) {
    dg::GameObject* road = dg::Prefabs::Instantiate(std::string("Map/Road/") + name);
    ASSERT_NE(road, nullptr) << name;
    dg::Transform* stones = road->transform()->Find("RoadMesh");
    ASSERT_NE(stones, nullptr);
    for (int i = 0; i < stones->childCount(); i += 3) {
      const dg::Vector3 c = stones->GetChild(i)->position();
      for (float y : {0.0f, 1.6f})
        ExpectClear(controls, c + dg::Vector3{0, y, 0}, std::string(name) + " road");
    }
    for (int i = 0; i < road->transform()->childCount(); ++i) {
      dg::Transform* t = road->transform()->GetChild(i);
      if (t->gameObject()->name().rfind("Cave", 0) == 0)
        ExpectClear(controls, t->position() + dg::Vector3{0, 2.1f, 0}, std::string(name) + " cave");
    }
    dg::GameObject::Destroy(road);
  }
  // The corners of the area baskets stand in, at a basket's top.
  for (float x : {-4.6f, 4.6f})
    for (float z : {-13.0f, -1.6f})
      for (float y : {0.0f, 1.1f}) ExpectClear(controls, {x, y, z}, "the basket area");
}

// A tip (here the one a prop's aim keeps up) covers no playing area: not the roads, not the
// turret row, not the baskets.
TEST_P(BattleFramingTest, TipsLeaveTheRoadTheTurretsAndTheBasketsUncovered) {
  engine().Service<dg::UiSystem>().SetScreenSize(GetParam());
  Boot(4);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  StepSeconds(2.5f);
  TbMsgTipWindow::ShowSpecialTip("Tap the box you want to move");
  StepSeconds(0.5f);
  ASSERT_TRUE(IsOpen("TbMsgTipWindow"));
  engine().Service<dg::UiSystem>().Refresh();
  dg::Rect tip;
  bool any = false;
  Grow(TbMsgTipWindow::Instance()->transform()->Find("Root"), tip, any);
  ASSERT_TRUE(any);
  const std::vector<Control> controls = {{"the tip", tip}};
  for (const char* name : {"Easy_1", "Easy_4", "Normal_2", "Normal_5"}) {
    dg::GameObject* road = dg::Prefabs::Instantiate(std::string("Map/Road/") + name);
    ASSERT_NE(road, nullptr) << name;
    dg::Transform* stones = road->transform()->Find("RoadMesh");
    ASSERT_NE(stones, nullptr);
    for (int i = 0; i < stones->childCount(); i += 3)
      ExpectClear(controls, stones->GetChild(i)->position(), std::string(name) + " road");
    dg::GameObject::Destroy(road);
  }
  const CastleView* castle = CastleViewMgr::Instance().castleView.get();
  ASSERT_TRUE(castle && castle->turretCacheProxy);
  ASSERT_FALSE(castle->turretCacheProxy->cacheList.empty());
  for (const auto& slot : castle->turretCacheProxy->cacheList)
    if (slot->Trans) ExpectClear(controls, slot->Trans->position(), "a turret slot");
  for (float x : {-4.6f, 4.6f})
    for (float z : {-13.0f, -1.6f})
      for (float y : {0.0f, 1.1f}) ExpectClear(controls, {x, y, z}, "the basket area");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleFramingTest,
                         ::testing::Values(dg::Vector2{540, 960}, dg::Vector2{1080, 1920}, dg::Vector2{1920, 1080},
                                           dg::Vector2{1080, 2400}),
                         [](const ::testing::TestParamInfo<dg::Vector2>& info) {
                           return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                  std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
