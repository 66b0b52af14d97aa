// The battle's life cycle: level 0's pile, a tap that makes a turret, rebuilding, the
// background by level, the camera by screen shape and the boss speed.
#include <gtest/gtest.h>

#include "battle/BattleTest.h"
#include "engine/graphics/TextMesh.h"
#include "framework/state/BattleMgr.h"

namespace {

using dgtest::BattleTest;

TEST_F(BattleTest, LevelZeroShowsFourBasketsAndAFreeOneBecomesATurret) {
  Boot(0);
  ASSERT_EQ(baskets().size(), 4u);
  for (BasketView* b : baskets()) EXPECT_TRUE(b->IsEnable);
  // Balls() only adds to the chain, so the level's own balls have to go first for the eight of the
  // basket's colour to be the whole chain.
  ClearChain();
  Balls(baskets()[0]->ColorType, 8);
  TapBasket(baskets()[0]);
  EXPECT_EQ(slot(0).BasketView, baskets()[0]);
  EXPECT_TRUE(baskets()[0]->HasUse());
  ASSERT_TRUE(StepUntil([&] { return slot(0).m_State == TurretState::Alert; }, 3));
  EXPECT_EQ(slot(0).RemBulletCount, 4);
  EXPECT_EQ(slot(0).txtCount->text(), "4");
  EXPECT_TRUE(slot(0).TurretGo->activeSelf());
  // A prefab that failed to load need not upset any state checked above, so the error log is
  // checked as well.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Prefab not found: M"), 0u);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Basket"), 0u);
}

TEST_F(BattleTest, RestartingALevelLeavesNoObjectBehind) {
  Boot(0);
  Send::SendMsg(SendType::RefreshLevel);
  Step(2);
  // The baseline is taken after one rebuild, not straight after Boot, so both counts describe a
  // rebuilt battle. One object leaked per rebuild would leave the final count three too high.
  const size_t objects = engine().scene().objectCount();
  for (int i = 0; i < 3; ++i) {
    Send::SendMsg(SendType::RefreshLevel);
    Step(2);
  }
  EXPECT_EQ(baskets().size(), 4u);
  EXPECT_EQ(engine().scene().objectCount(), objects);
}

TEST(CastleViewRules, BackgroundSuffixFollowsTheLevel) {
  // The pairs fit level / 3 % 3 + 1: level 8 gives 2 + 1 = 3, and level 9 wraps round to 1. They
  // sit on both sides of the changes at 3, 9 and 12.
  const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {3, 2}, {4, 2}, {8, 3}, {9, 1}, {11, 1}, {12, 2}};
  for (auto [level, suffix] : cases) EXPECT_EQ(CastleView::BackgroundIndex(level), suffix) << level;
}

TEST_F(BattleTest, TheBackgroundOfTheLevelIsShown) {
  Boot(4);
  ASSERT_NE(view().MapGo, nullptr);
  EXPECT_EQ(view().MapGo->name(), "bg_2(Clone)");
}

TEST_F(BattleTest, TheMenuSceneShowsTheDragonHeadOfTheLevelsKind) {
  for (auto [level, boss] : {std::pair{3, false}, std::pair{4, true}}) {
    // Launch is created by hand because Boot() would go on into the battle, and the menu scene is
    // what is looked at first. The reset gives the second level a world of its own.
    dgtest::ResetWorld();
    LocalSave::SetInt("ROOM_CUR_LEVEL", level);
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    Step(2);  // a returning player starts on the main screen
    ASSERT_NE(view().mainG0, nullptr);
    EXPECT_TRUE(view().mainG0->activeSelf());
    ASSERT_EQ(view().dragonHeadList.size(), 2u);
    // Head 0 belongs to ordinary levels and head 1 to boss levels; exactly one of them may show.
    EXPECT_EQ(view().dragonHeadList[0]->gameObject()->activeSelf(), !boss) << level;
    EXPECT_EQ(view().dragonHeadList[1]->gameObject()->activeSelf(), boss) << level;
    GameStateMgr::Instance().SwitchState(GameState::Battle);
    Step();
    EXPECT_FALSE(view().mainG0->activeSelf());
    EXPECT_TRUE(view().ItemGo->activeSelf());
  }
}

TEST(CastleViewRules, BossLevelsMoveFaster) {
  // The flag decides first: without it the factor stays 1 at level 9, where a boss gets 1.5. The
  // step to 2 falls between 9 and 10.
  EXPECT_FLOAT_EQ(CastleView::BossSpeedFactor(false, 9), 1.0f);
  EXPECT_FLOAT_EQ(CastleView::BossSpeedFactor(true, 9), 1.5f);
  EXPECT_FLOAT_EQ(CastleView::BossSpeedFactor(true, 10), 2.0f);
}

TEST(CameraRules, FieldOfViewByAspect) {
  // Narrower screens get a wider view: the aspects are 0.5625, 0.45, 0.4 and 0.6, and the two
  // widest share 37 degrees.
  const std::pair<float, float> cases[] = {{1080.0f / 1920, 37},
                                           {1080.0f / 2400, 40},
                                           {1080.0f / 2700, 48},
                                           {0.6f, 37}};
  for (auto [aspect, fov] : cases) EXPECT_FLOAT_EQ(CameraCtrl::FieldOfViewFor(aspect), fov) << aspect;
}

TEST_F(BattleTest, TheBattleCameraTakesItsFieldOfViewFromTheScreen) {
  // The size is set before Boot so that the battle is entered with it; 1080 / 2400 is 0.45, the 40
  // degree case of the table above.
  engine().Service<dg::UiSystem>().SetScreenSize({1080, 2400});
  Boot(0);
  EXPECT_FLOAT_EQ(CameraCtrl::Instance()->castle_camera->fieldOfView, 40);
  EXPECT_TRUE(CameraCtrl::Instance()->castle_camera->gameObject()->activeSelf());
  EXPECT_FALSE(CameraCtrl::Instance()->main_camera->gameObject()->activeSelf());
  // Going back to the waiting state must undo both halves of the switch: the main camera returns
  // and the board is hidden.
  BattleMgr::Instance().StartBattle(BattleState::Wait);
  EXPECT_TRUE(CameraCtrl::Instance()->main_camera->gameObject()->activeSelf());
  EXPECT_FALSE(view().ItemGo->activeSelf());
}

}  // namespace
