// How a level ends when its two ends meet: the princess caught while the bullet for the last
// ball is still flying.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleTest.h"
#include "dragon/HimeProxy.h"
#include "dragon/LevelOverGate.h"
#include "dragon/ZumaDragonView.h"

namespace {

class LevelEndTest : public dgtest::BattleTest {
 protected:
  ~LevelEndTest() override { LevelOverGate::Clear(); }
  void Record() {
    LevelOverGate::SetReceiver([this](bool win) { overs.push_back(win); });
  }
  std::vector<bool> overs;
};

TEST_F(LevelEndTest, ALastBallBrokenAfterTheCatchLosesTheLevelAndTheReviveWinsIt) {
  Boot(0);
  LayerTypeData m;
  m.BasketTypeList.push_back(Basket(0, -6));
  LoadMap(m);
  Record();
  ZumaDragonView& dragon = *chain().dragonViews.at(0);
  TapBasket(baskets()[0]);
  TurretCacheView& s = slot(0);
  ASSERT_EQ(s.BasketView, baskets()[0]);
  // The last bullet on its way to the last ball.
  ASSERT_TRUE(StepUntil(
      [&] { return s.RemBulletCount == 0 && s.inFlyBulletProxy.size() == 1 && chain().aliveCount() == 1; }, 40));
  HimeProxy& hime = *chain().himeProxy();
  hime.canMove = false;
  hime.curDis = dragon.HeadDistance();
  dragon.AnimEvent(0);  // the bite
  ASSERT_TRUE(LevelMgr::IsOver);
  ASSERT_TRUE(StepUntil([&] { return s.inFlyBulletProxy.empty(); }, 2));
  EXPECT_EQ(chain().aliveCount(), 0);
  EXPECT_TRUE(dragon.IsOver);
  StepSeconds(HimeProxy::kOverDelay + 0.5f);
  EXPECT_EQ(overs, std::vector<bool>{false});
  EXPECT_TRUE(hime.IsIconShown(1));
  EXPECT_FALSE(hime.IsIconShown(2));
  // Nothing is left to bring back: once the chain is pushed back, the princess is saved.
  Send::SendMsg(SendType::Relive);
  EXPECT_FALSE(LevelMgr::IsOver);
  StepSeconds(ZumaDragonView::kResetTime + 0.1f);
  EXPECT_TRUE(LevelMgr::IsOver);
  EXPECT_TRUE(hime.IsIconShown(2));
  StepSeconds(HimeProxy::kOverDelay + 1);
  EXPECT_EQ(overs, (std::vector<bool>{false, true}));
}

}  // namespace
