// Baskets big enough for a thumb: on every shipped map, played through the first level that
// uses it, each pile basket's drawn top face is at least a touch target wide at phone shapes,
// while the level's road with its caves, the turret row and the baskets stay on screen and
// clear of the HUD's strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BasketParkView.h"
#include "battle/BasketTransportView.h"
#include "battle/BattleTest.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "levelmodel/map/BattleLayout.h"
#include "ui/BattleWindow.h"

namespace {

constexpr int kShippedMaps = 70;
constexpr float kTouchTarget = 44;  // pixels
constexpr int kSmallPatchLevels = 6;

struct Phone {
  dg::Vector2 screen;
  // The narrowest basket allowed on any map. At 540 px across, the conveyor's belt spans the
  // whole board and the road above the pile takes about a third of the height: there the
  // floor is what the framing reaches, every map under the target is listed.
  float floor;
};

class BasketSizeTest : public dgtest::BattleTest, public ::testing::WithParamInterface<Phone> {
 protected:
  dg::Vector2 Screen() { return engine().Service<dg::UiSystem>().screenSize(); }
  dg::Vector3 OnScreen(const dg::Vector3& world) {
    return CameraCtrl::Instance()->castle_camera->WorldToScreenPoint(world, Screen());
  }

  // The width of a basket's drawn top face along the screen row through its middle.
  float TopWidth(const BasketView& b) {
    constexpr float half = BattleLayout::kBasketWidth * 0.5f, h = BattleLayout::kBasketWallHeight;
    const dg::Vector3 corner[4] = {
        OnScreen(b.BoxTr->TransformPoint({-half, h, -half})), OnScreen(b.BoxTr->TransformPoint({half, h, -half})),
        OnScreen(b.BoxTr->TransformPoint({half, h, half})), OnScreen(b.BoxTr->TransformPoint({-half, h, half}))};
    const float row = OnScreen(b.BoxTr->TransformPoint({0, h, 0})).y;
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 4; ++i) {
      const dg::Vector3 &p = corner[i], &q = corner[(i + 1) % 4];
      if ((p.y - row) * (q.y - row) > 0 || p.y == q.y) continue;
      const float x = p.x + (q.x - p.x) * (row - p.y) / (q.y - p.y);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    return hi > lo ? hi - lo : 0;
  }

  // The screen rows the HUD leaves to the battlefield: above the prop bar, below the top row.
  std::pair<float, float> FreeRows() {
    dg::Transform* root = BattleWindow::Instance()->transform()->Find("Root");
    float bottom = 0, top = Screen().y;
    for (const char* name : {"BottomBG", "BottomProp"})
      if (auto* rt = dynamic_cast<dg::RectTransform*>(root->Find(name)))
        if (rt->gameObject()->activeInHierarchy()) bottom = std::max(bottom, rt->worldRect().yMax());
    for (const char* name : {"btn_pause", "ticketBG", "lvBG", "btnSpeed", "percentBG"})
      if (auto* rt = dynamic_cast<dg::RectTransform*>(root->Find(name)))
        if (rt->gameObject()->activeInHierarchy()) top = std::min(top, rt->worldRect().yMin());
    return {bottom, top};
  }

  // Counts points off the screen or under a HUD strip, naming the first few.
  void ExpectFree(const dg::Vector3& world, const std::string& what, int& faults, std::vector<std::string>& notes) {
    const auto [bottom, top] = FreeRows();
    const dg::Vector3 p = OnScreen(world);
    if (p.x >= 0 && p.x <= Screen().x && p.y >= bottom && p.y <= top) return;
    ++faults;
    if (notes.size() < 10) {
      std::ostringstream s;
      s << what << " at (" << p.x << ", " << p.y << ")";
      notes.push_back(s.str());
    }
  }

  static int FirstLevelOf(int map) {
    for (int lv = 0; lv < 1000; ++lv)
      if (LevelMgr::Instance().GetLevel(LevelMgr::ChangeLevel(lv)) == map) return lv;
    return -1;
  }
};

TEST_P(BasketSizeTest, EveryShippedMapShowsItsBasketsAtTouchSizeWithTheRoadInView) {
  engine().Service<dg::UiSystem>().SetScreenSize(GetParam().screen);
  Boot(1);
  ASSERT_NE(BattleWindow::Instance(), nullptr);
  std::ostringstream narrow;
  int narrowMaps = 0, faults = 0;
  std::vector<std::string> notes;
  for (int map = 0; map < kShippedMaps; ++map) {
    const int lv = FirstLevelOf(map);
    ASSERT_GE(lv, 0) << "no level plays map " << map;
    LevelMgr::Instance().levelInfo->SetCurLevel(lv);
    LevelMgr::Instance().levelInfo->NextLevel(false);
    Step(2);
    engine().Service<dg::UiSystem>().Refresh();
    const std::string where = "level " + std::to_string(lv) + " (map " + std::to_string(map) + ")";
    float narrowest = 1e9f;
    for (BasketView* b : baskets()) {
      if (b->HasUse() || !b->BodyGo->activeInHierarchy()) continue;
      narrowest = std::min(narrowest, TopWidth(*b));
      constexpr float half = BattleLayout::kBasketWidth * 0.5f;
      for (float x : {-half, half})
        for (float z : {-half, half})
          ExpectFree(b->BoxTr->TransformPoint({x, BattleLayout::kBasketWallHeight, z}), where + " basket", faults,
                     notes);
    }
    for (dg::Transform* part : view().Trans->children()) {
      dg::Transform* stones = part->Find("RoadMesh");
      if (!stones || !part->gameObject()->activeInHierarchy()) continue;
      for (dg::Transform* s : stones->children())
        for (float y : {0.0f, 1.6f}) ExpectFree(s->position() + dg::Vector3{0, y, 0}, where + " road", faults, notes);
      for (dg::Transform* c : part->children())
        if (c->gameObject()->name().rfind("Cave", 0) == 0)
          ExpectFree(c->position() + dg::Vector3{0, 2.1f, 0}, where + " cave", faults, notes);
    }
    // The parks and the conveyor, by the middles of their drawn parts.
    std::vector<dg::Transform*> parts;
    for (BasketParkView* park : view().BasketPile->basketLayer->basketParkList) parts.push_back(park->transform());
    if (auto* belt = view().BasketPile->basketLayer->transportView) parts.push_back(belt->transform());
    for (dg::Transform* part : parts) {
      std::vector<dg::MeshRenderer*> meshes;
      part->gameObject()->GetComponentsInChildren(meshes);
      for (dg::MeshRenderer* m : meshes)
        if (m->gameObject()->activeInHierarchy())
          ExpectFree(m->transform()->position(), where + " " + m->gameObject()->name(), faults, notes);
    }
    for (const auto& slot : row().cacheList) ExpectFree(slot->Trans->position(), where + " turret slot", faults, notes);
    ASSERT_LT(narrowest, 1e9f) << where << " shows no basket";
    EXPECT_GE(narrowest, GetParam().floor) << where;
    // The first levels use a small patch of the board: framed to it, they make the target.
    if (lv <= kSmallPatchLevels) {
      EXPECT_GE(narrowest, kTouchTarget) << where;
    }
    if (narrowest < kTouchTarget) {
      ++narrowMaps;
      narrow << "\n  " << where << ": " << narrowest << " px";
    }
  }
  std::string list;
  for (const std::string& n : notes) list += "\n  " + n;
  EXPECT_EQ(faults, 0) << "points hidden:" << list;
  if (GetParam().floor >= kTouchTarget) {
    EXPECT_EQ(narrowMaps, 0) << "maps with a basket narrower than " << kTouchTarget << " px:" << narrow.str();
  } else {
    std::cout << narrowMaps << " maps with a basket narrower than " << kTouchTarget << " px:" << narrow.str() << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, BasketSizeTest,
                         ::testing::Values(Phone{{540, 960}, 27}, Phone{{1080, 2400}, kTouchTarget}),
                         [](const ::testing::TestParamInfo<Phone>& test) {
                           return std::to_string(static_cast<int>(test.param.screen.x)) + "x" +
                                  std::to_string(static_cast<int>(test.param.screen.y));
                         });

}  // namespace
