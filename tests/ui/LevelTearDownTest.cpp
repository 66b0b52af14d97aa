// What a level starts ends with it: a rebuild (restart, home and back, retry) finds no armed
// Eliminate, no sort under way, no princess pose or pending end of the last level and no
// effect played by the tear-down.
#include <gtest/gtest.h>

#include <utility>

#include "dragon/HimeProxy.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "framework/state/DragonHold.h"
#include "ui/BattleScreensTest.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/PauseWindow.h"

namespace {

class LevelTearDownTest : public dgtest::BattleScreensTest {
 protected:
  PauseWindow& pause() { return *PauseWindow::Instance(); }
  // Pause, then Restart as soon as the window is big enough to hit: the level is built again.
  void RestartFromPause() {
    ASSERT_TRUE(TapButton(hud().btnPause));
    StepSeconds(0.1f);
    ASSERT_TRUE(TapButton(pause().btnRestart));
  }
  // Pause, Home, and Play again from the main screen.
  void HomeAndBack() {
    ASSERT_TRUE(TapButton(hud().btnPause));
    StepSeconds(0.3f);
    ASSERT_TRUE(TapButton(pause().btnHome));
    ASSERT_TRUE(StepUntil([] { return GameStateMgr::Instance().curState == GameState::Main; }, 3));
    ASSERT_TRUE(StepUntil([this] { return !pause().inChangeWindow; }, 3));  // the screen is uncovered
    ASSERT_TRUE(TapButton(MainWindow::Instance()->btnPlay));
    ASSERT_TRUE(StepUntil([] { return GameStateMgr::Instance().curState == GameState::Battle; }, 3));
    StepSeconds(1.2f);  // the transition uncovers the board
  }
  // Leaves the dragon alone at double speed until it catches the princess.
  void LoseTheLevel() {
    ASSERT_TRUE(TapButton(hud().btnSpeed));
    ASSERT_TRUE(StepUntil([] { return LevelMgr::IsOver; }, 300));
  }
  bool SpecialTipShown() {
    TbMsgTipWindow* tip = TbMsgTipWindow::Instance();
    return tip && tip->hasOpen && tip->isSpecial;
  }
};

TEST_F(LevelTearDownTest, ARebuildEndsAnArmedEliminateAndTheNextTapTakesATurret) {
  struct Case {
    const char* name;
    bool home;    // home and Play again, else Restart
    bool flying;  // the eliminated basket is still on its way to the chain
  };
  Enter(6);
  for (Case c : {Case{"restart while the basket flies", false, true}, Case{"restart while aiming", false, false},
                 Case{"home while aiming", true, false}}) {
    SCOPED_TRACE(c.name);
    auto& props = Record(SendType::UseProp);
    ASSERT_TRUE(TapProp(PropType::Eliminate, 1));
    StepSeconds(0.6f);
    ASSERT_TRUE(LevelMgr::InUseEliminateProp);
    ASSERT_TRUE(SpecialTipShown());
    if (c.flying) {
      BasketView* sent = FreeBasket();
      ASSERT_NE(sent, nullptr);
      TapBasket(sent);
      ASSERT_FALSE(LevelMgr::InUseEliminateProp);
    }
    if (c.home) HomeAndBack();
    else RestartFromPause();
    StepSeconds(0.1f);
    const int balls = LevelMgr::Instance().CurProductCount;
    StepSeconds(0.5f);
    EXPECT_FALSE(LevelMgr::InUseEliminateProp);
    EXPECT_FALSE(SpecialTipShown());
    EXPECT_FLOAT_EQ(view().speedMul, 1);
    EXPECT_TRUE(LevelMgr::DragonCanMove);
    EXPECT_FLOAT_EQ(hud().propParent->anchoredPosition().y, 0);  // the prop bar is back up
    EXPECT_EQ(LevelMgr::Instance().CurProductCount, balls);      // no strike in the new level
    for (const MsgArgs& a : props)                               // nor a landing, ever: the rebuild came first
      EXPECT_FALSE(a.Get<PropType>(0) == PropType::Eliminate && !a.Get<bool>(1));
    const float head = Head();
    StepSeconds(0.5f);
    EXPECT_NE(Head(), head);
    auto& eliminated = Record(SendType::UseEliminateProp);
    BasketView* basket = FreeBasket();
    ASSERT_NE(basket, nullptr);
    TapBasket(basket);
    EXPECT_TRUE(eliminated.empty());
    EXPECT_GE(SlotOf(basket), 0);
  }
}

TEST_F(LevelTearDownTest, ASortUnderWayEndsWithItsLevel) {
  Enter(6);
  StepSeconds(2);
  ASSERT_TRUE(TapProp(PropType::Sort, 1));
  ASSERT_TRUE(chain().InSort);
  RestartFromPause();  // well within the sort's 0.9 seconds
  EXPECT_FALSE(chain().InSort);
  const float head = Head();
  StepSeconds(1);
  EXPECT_FALSE(chain().InSort);
  EXPECT_NE(Head(), head);
}

TEST_F(LevelTearDownTest, ThePrincessStartsARetriedLevelInHerDefaultPose) {
  GameOverWindow::SetIsFirstGameOver(false);  // straight to the revive offer, no gift
  Enter(6);
  LoseTheLevel();
  ASSERT_EQ(chain().himeProxy()->anim()->currentStateName(), "Defeated");
  ASSERT_TRUE(StepUntil([this] { return IsOpen("GameOverWindow"); }, 3));
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(GameOverWindow::Instance()->btnCloseBg));
  StepSeconds(1);
  ASSERT_TRUE(TapButton(GameOverWindow::Instance()->btnRestart));
  StepSeconds(0.5f);
  ASSERT_FALSE(LevelMgr::IsOver);
  dg::Animator* anim = chain().himeProxy()->anim();
  EXPECT_EQ(anim->currentStateName(), "Normal");
  EXPECT_EQ(anim->GetInteger("State"), 0);
}

TEST_F(LevelTearDownTest, AnEndStillOnItsWayToTheWindowDiesWithItsLevel) {
  GameOverWindow::SetIsFirstGameOver(false);
  Enter(6);
  LoseTheLevel();
  RestartFromPause();  // before the game-over window, which waits two seconds
  StepSeconds(HimeProxy::kOverDelay + 1);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
  EXPECT_FALSE(LevelMgr::IsOver);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
}

// A pause or the collection taken between the catch and the game-over window closes with that
// window's opening, and nothing of it is left over the retried level.
TEST_F(LevelTearDownTest, AWindowOpenedAsTheLevelEndsDoesNotOutliveIt) {
  const std::pair<dg::Button * BattleWindow::*, const char*> cases[] = {{&BattleWindow::btnPause, "PauseWindow"},
                                                                        {&BattleWindow::btnCollect, "CollectWindow"}};
  GameOverWindow::SetIsFirstGameOver(false);
  Enter(6);
  for (const auto& [button, window] : cases) {
    SCOPED_TRACE(window);
    LoseTheLevel();
    ASSERT_TRUE(TapButton(hud().*button));
    ASSERT_TRUE(StepUntil([this] { return IsOpen("GameOverWindow"); }, HimeProxy::kOverDelay + 1));
    StepSeconds(0.6f);
    EXPECT_FALSE(IsOpen(window));
    ASSERT_TRUE(TapButton(GameOverWindow::Instance()->btnCloseBg));
    StepSeconds(1);
    ASSERT_TRUE(TapButton(GameOverWindow::Instance()->btnRestart));
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(window));
    EXPECT_TRUE(LevelMgr::DragonCanMove);
  }
}

TEST_F(LevelTearDownTest, TheTearDownPlaysNoUnlockBurstForTheNextLevel) {
  Enter(6);
  BasketView* basket = FreeBasket();
  ASSERT_NE(basket, nullptr);
  TapBasket(basket);
  const int slot = SlotOf(basket);
  ASSERT_GE(slot, 0);
  TurretCacheView& turret = *view().turretCacheProxy->cacheList[static_cast<size_t>(slot)];
  ASSERT_TRUE(StepUntil([&] { return turret.m_State == TurretState::Alert; }, 5));
  RestartFromPause();
  Step();
  for (const auto& c : view().turretCacheProxy->cacheList) {
    ASSERT_NE(c->unlockPs, nullptr);
    EXPECT_EQ(c->unlockPs->particleCount(), 0);
    EXPECT_FALSE(c->unlockPs->IsEmitting());
  }
}

}  // namespace
