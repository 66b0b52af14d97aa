// The battle HUD: its prop buttons and gauges, bottom bar, warnings, chest, speed and progress.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/props/PropType.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/ScreensTest.h"

namespace {

// Drives the battle HUD from outside, by messages, button taps and level state, and reads the
// result back from its nodes, texts and gauges. Checks that follow a message without a step expect
// the HUD to react within the send itself; slides and timed gauges get stepped time first. Where a
// tap may use, offer or refuse a prop, Record collects the UseProp messages so the test can tell
// these apart. Several tests set the level index or static LevelMgr values after Boot and then
// refresh or notify the HUD.
class BattleWindowTest : public dgtest::ScreensTest {
 protected:
  BattleWindow* hud() { return BattleWindow::Instance(); }
  PropBtnView* button(PropType t) { return hud()->FindPropBtn(t); }
};

TEST_F(BattleWindowTest, ThreePropButtonsAndABossLabelWhoseWarningEndsAfterTwoSeconds) {
  Boot(4);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  ASSERT_TRUE(IsOpen("BattleWindow"));
  ASSERT_EQ(hud()->propBtnViews.size(), 3u);
  EXPECT_EQ(hud()->propBtnViews[0]->propType, PropType::Eliminate);
  EXPECT_EQ(hud()->propBtnViews[1]->propType, PropType::Sort);
  EXPECT_EQ(hud()->propBtnViews[2]->propType, PropType::AtkRange);
  EXPECT_EQ(hud()->propBtnViews[2]->imgIcon->sprite()->name, "item_4");
  // Level indexes start at 0 and the label at 1, so index 4 reads "Level 5".
  EXPECT_EQ(hud()->txtLevel->text(), "Level 5");
  EXPECT_TRUE(hud()->bossLvImg->activeSelf());
  EXPECT_TRUE(hud()->bossWarningTr->activeSelf());
  // The extra 0.05 s steps past the two-second end of the warning; the boss label must outlast it.
  StepSeconds(2.05f);
  EXPECT_FALSE(hud()->bossWarningTr->activeSelf());
  EXPECT_TRUE(hud()->bossLvImg->activeSelf());
}

TEST_F(BattleWindowTest, TimedPropsShowTheirGaugeWhileTheyRun) {
  Boot(0);
  PropBtnView* range = button(PropType::AtkRange);
  EXPECT_FALSE(range->fillBG->activeSelf());
  // The flag after the prop says whether it starts (true) or ends (false).
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::AtkRange, true));
  EXPECT_TRUE(range->fillBG->activeSelf());
  StepSeconds(2.5f);
  // A quarter of the gauge gone after 2.5 s means a full run of 10 s; the 0.02 tolerance allows
  // 0.2 s of stepping error.
  EXPECT_NEAR(range->imgFill->fillAmount(), 0.75f, 0.02f);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::AtkRange, false));
  EXPECT_FALSE(range->fillBG->activeSelf());
  EXPECT_TRUE(hud()->inUseProp.empty());
  // The Reducer has no button here, and its message changes nothing.
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, true));
  EXPECT_TRUE(hud()->inUseProp.empty());
}

TEST_F(BattleWindowTest, BottomBarSlidesAwayWhileEliminateIsArmedAndBack) {
  Boot(0);
  EXPECT_EQ(hud()->propParent->anchoredPosition().y, 0);
  Send::SendMsg(SendType::ShowBottomProp, MsgArgs::Of(true));
  // Allows the slide to finish before the position is compared.
  StepSeconds(0.55f);
  EXPECT_NEAR(hud()->propParent->anchoredPosition().y, BattleWindow::kHiddenBarY, 0.01f);
  Send::SendMsg(SendType::ShowBottomProp, MsgArgs::Of(false));
  StepSeconds(0.55f);
  EXPECT_NEAR(hud()->propParent->anchoredPosition().y, 0, 0.01f);
}

TEST_F(BattleWindowTest, NearEndWarningFollowsItsMessage) {
  Boot(0);
  EXPECT_FALSE(hud()->warningTr->activeSelf());
  Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(true));
  EXPECT_TRUE(hud()->warningTr->activeSelf());
  Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(false));
  EXPECT_FALSE(hud()->warningTr->activeSelf());
}

TEST_F(BattleWindowTest, ChestCountsDownOnlyWhileShownThenTurnsReady) {
  Boot(0);
  EXPECT_FALSE(hud()->chestTr->activeSelf());  // never on the first level
  LevelMgr::SetChestTime(299);
  // Boot ran at index 0, where the chest is hidden, so the level is moved on and the state
  // refreshed by hand to show it.
  LevelMgr::Instance().levelInfo->SetCurLevel(3);
  hud()->RefreshChestOpenState();
  ASSERT_TRUE(hud()->chestTr->activeSelf());
  EXPECT_TRUE(hud()->inActiveChestTr->activeSelf());
  // Each of these messages adds one second while the chest is shown: 299 becomes 300 and is saved
  // at once.
  Send::SendMsg(SendType::RefreshSecondTime, MsgArgs::Of(std::string("00:00:01")));
  EXPECT_EQ(LevelMgr::ChestTime(), 300);
  EXPECT_EQ(LocalSave::GetInt(LevelMgr::CHEST_TIME_KEY, 0), 300);
  EXPECT_EQ(hud()->txtChestTime->text(), "00:00");
  EXPECT_FLOAT_EQ(hud()->imgChest->fillAmount(), 1);
  // At 300 the countdown reads 00:00 and the gauge is full, yet the chest turns ready only with
  // the next second's message.
  EXPECT_TRUE(hud()->inActiveChestTr->activeSelf());
  Send::SendMsg(SendType::RefreshSecondTime, MsgArgs::Of(std::string("00:00:02")));
  EXPECT_FALSE(hud()->inActiveChestTr->activeSelf());
  EXPECT_TRUE(hud()->activeChestTr->activeSelf());
  // The ready chest offers itself for an advertisement.
  ASSERT_TRUE(TapButton(hud()->btnChest));
  ADRewardsWindow* offer = ADRewardsWindow::Instance();
  EXPECT_TRUE(IsOpen("ADRewardsWindow"));
  EXPECT_TRUE(offer->chestTr->activeSelf());
  // The one window serves both offers: the chest's panel is shown and the prop's panel stays
  // hidden.
  EXPECT_FALSE(offer->rootTr->activeSelf());
}

TEST_F(BattleWindowTest, ChestReturnsTwentyLevelsAfterItWasOpened) {
  Boot(0);
  LevelMgr::SetChestLevel(12);
  LevelMgr::SetChestTime(10);
  struct Case {
    int level;
    bool shown;
  };
  // Opened at index 12, the chest is due again at 12 + 20 = 32, so 31 is the last index without
  // it.
  for (Case c : {Case{31, false}, Case{32, true}}) {
    LevelMgr::Instance().levelInfo->SetCurLevel(c.level);
    hud()->RefreshChestOpenState();
    EXPECT_EQ(hud()->chestTr->activeSelf(), c.shown) << "level index " << c.level;
  }
}

TEST_F(BattleWindowTest, SpeedToggleDoublesAndRestoresWithATipEachTime) {
  Boot(0);
  ASSERT_TRUE(TapButton(hud()->btnSpeed));
  EXPECT_EQ(LevelMgr::DragonMoveSpeedMul, 2);
  EXPECT_EQ(TipText(), "Dragon is Accelerating!");
  EXPECT_EQ(hud()->txtSpeed->text(), "Speed x2");
  // The second tap also puts the static multiplier back to 1.
  ASSERT_TRUE(TapButton(hud()->btnSpeed));
  EXPECT_EQ(LevelMgr::DragonMoveSpeedMul, 1);
  EXPECT_EQ(TipText(), "Dragon Recovery Speed");
  EXPECT_EQ(hud()->txtSpeed->text(), "Speed x1");
}

TEST_F(BattleWindowTest, ProgressShowsTheDestroyedShareAsAWholePercentage) {
  Boot(0);
  LevelMgr& mgr = LevelMgr::Instance();
  // With 1000 in total, each one left is a tenth of a percent.
  mgr.curData->AllBallCount = 1000;
  struct Case {
    int left;
    const char* shown;
    float fill;
  };
  // The text rounds to the nearest whole number while the gauge keeps the exact share: 626 left is
  // 0.374 destroyed, shown as 37%, and 5 left is 0.995, shown as 100%.
  for (Case c : {Case{1000, "0%", 0.0f}, Case{626, "37%", 0.374f}, Case{5, "100%", 0.995f}}) {
    mgr.CurProductCount = c.left;
    Send::SendMsg(SendType::RefreshGameProgress, MsgArgs::Of(true));
    EXPECT_EQ(hud()->txtProgress->text(), c.shown);
    EXPECT_NEAR(hud()->imgProgress->fillAmount(), c.fill, 1e-4f);
  }
  EXPECT_EQ(hud()->imgProgress->sprite()->name, "collect_1");
}

TEST_F(BattleWindowTest, AnEmptyPropOffersOneAndAnOwnedOneIsUsed) {
  Boot(0);
  auto& used = Record(SendType::UseProp);
  PropBtnView* sort = button(PropType::Sort);
  EXPECT_FALSE(sort->tipCountImg->activeSelf());
  ASSERT_TRUE(TapButton(sort->btnUse));
  EXPECT_TRUE(IsOpen("ADRewardsWindow"));
  EXPECT_EQ(ADRewardsWindow::Instance()->propType, PropType::Sort);
  // With none owned, the tap opens the offer and sends no UseProp.
  EXPECT_TRUE(used.empty());
  WindowMgr::Instance().CloseWindow("ADRewardsWindow");
  // Lets the offer finish closing before the same button is tapped again.
  StepSeconds(0.5f);

  LevelMgr::Instance().AddPropUseCount(PropType::Sort, 2);
  EXPECT_TRUE(sort->tipCountImg->activeSelf());
  EXPECT_EQ(sort->txtCount->text(), "2");
  ASSERT_TRUE(TapButton(sort->btnUse));
  // Using one takes it from the count, 2 to 1, and sends a single UseProp with the prop and true.
  EXPECT_EQ(sort->txtCount->text(), "1");
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].Get<PropType>(0), PropType::Sort);
  EXPECT_TRUE(used[0].Get<bool>(1));
}

TEST_F(BattleWindowTest, EliminateWithoutAUsableBasketSaysNoGoals) {
  Boot(0);
  auto& used = Record(SendType::UseProp);
  LevelMgr::Instance().AddPropUseCount(PropType::Eliminate, 1);
  canUseBasket = false;
  ASSERT_TRUE(TapButton(button(PropType::Eliminate)->btnUse));
  EXPECT_EQ(TipText(), "No Goals");
  EXPECT_TRUE(used.empty());
  // The refused prop is not spent.
  EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(PropType::Eliminate), 1);
}

TEST_F(BattleWindowTest, TapsAreIgnoredOnceTheLevelIsOver) {
  Boot(0);
  auto& used = Record(SendType::UseProp);
  LevelMgr::Instance().AddPropUseCount(PropType::Sort, 1);
  LevelMgr::IsOver = true;
  // TapButton still succeeds, so the tap does arrive; with one Sort in hand it would otherwise use
  // the prop.
  ASSERT_TRUE(TapButton(button(PropType::Sort)->btnUse));
  // The flag is static, so it is put back before the results are checked.
  LevelMgr::IsOver = false;
  EXPECT_TRUE(used.empty());
  EXPECT_FALSE(IsOpen("ADRewardsWindow"));
}

}  // namespace
