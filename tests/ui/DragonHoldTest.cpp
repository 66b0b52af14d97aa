// The dragons stand still while anything covers the battle (an offer, the advertisement's
// overlay, the pause or collection window, an armed Eliminate) and move again only when the
// last of them has gone, whatever order they go in.
#include <gtest/gtest.h>

#include "framework/state/DragonHold.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleScreensTest.h"
#include "ui/CollectWindow.h"
#include "ui/PauseWindow.h"

namespace {

class DragonHoldTest : public dgtest::BattleScreensTest {
 protected:
  ADRewardsWindow& offer() { return *ADRewardsWindow::Instance(); }
  LocalRewardAdWindow& overlay() { return *LocalRewardAdWindow::Instance(); }
  // The head stands where it stood `seconds` ago.
  bool StandsFor(float seconds) {
    const float from = Head();
    StepSeconds(seconds);
    return Head() == from;
  }
};

TEST_F(DragonHoldTest, AnOfferStillUpAfterItsAdvertisementClosedEarlyOrFailedHoldsTheDragons) {
  Enter(6);
  StepSeconds(2);  // the dragons are on their way
  enum class End { ClosedEarly, Failed };
  struct Case {
    bool chest;
    End end;
  };
  for (Case c : {Case{false, End::ClosedEarly}, Case{false, End::Failed}, Case{true, End::ClosedEarly},
                 Case{true, End::Failed}}) {
    SCOPED_TRACE(std::string(c.chest ? "chest" : "prop") + (c.end == End::Failed ? ", failed" : ", closed early"));
    sdk->adSettings.seconds = 5;
    sdk->adSettings.failToShow = c.end == End::Failed;
    if (c.chest) {
      LevelMgr::SetChestTime(LevelMgr::ChestOpenTime);
      hud().RefreshChestOpenState();
      ASSERT_TRUE(TapButton(hud().btnChest));
    } else {
      ASSERT_TRUE(TapProp(PropType::AtkRange, 0));  // none owned: the offer opens
    }
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen("ADRewardsWindow"));
    ASSERT_TRUE(TapButton(c.chest ? offer().btnChest : offer().btnAD));
    if (c.end == End::ClosedEarly) {
      ASSERT_TRUE(IsOpen("LocalRewardAdWindow"));
      StepSeconds(0.5f);
      ASSERT_TRUE(TapButton(overlay().btnClose));
    }
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen("LocalRewardAdWindow"));
    ASSERT_TRUE(IsOpen("ADRewardsWindow"));
    EXPECT_FALSE(LevelMgr::DragonCanMove);
    EXPECT_TRUE(StandsFor(5));
    ASSERT_TRUE(TapButton(c.chest ? offer().btnClose2 : offer().btnClose));
    StepSeconds(0.4f);
    EXPECT_TRUE(LevelMgr::DragonCanMove);
    EXPECT_FALSE(StandsFor(0.5f));
  }
}

TEST_F(DragonHoldTest, AfterTheRewardTheDragonsWaitUntilTheOverlayHasGone) {
  Enter(6);
  StepSeconds(2);
  ASSERT_TRUE(TapProp(PropType::AtkRange, 0));
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(offer().btnAD));
  // The reward uses the prop and closes the offer; "Reward earned!" stays a moment longer.
  ASSERT_TRUE(StepUntil([] { return LevelMgr::InUseAtkRangeProp; }, 3));
  StepSeconds(0.4f);
  ASSERT_FALSE(IsOpen("ADRewardsWindow"));
  ASSERT_TRUE(IsOpen("LocalRewardAdWindow"));
  EXPECT_FALSE(LevelMgr::DragonCanMove);
  EXPECT_TRUE(StandsFor(LocalRewardAdWindow::kLingerSeconds - 0.5f));
  ASSERT_TRUE(StepUntil([this] { return !IsOpen("LocalRewardAdWindow"); }, 1));
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  EXPECT_FALSE(StandsFor(0.5f));
}

TEST_F(DragonHoldTest, ClosingAWindowWhileAimingKeepsTheAimsFreeze) {
  Enter(6);
  StepSeconds(2);
  ASSERT_TRUE(TapProp(PropType::Eliminate, 1));
  StepSeconds(0.4f);
  ASSERT_TRUE(LevelMgr::InUseEliminateProp);
  struct Case {
    const char* window;
    dg::Button* open;
    dg::Button* (*close)();
  };
  for (Case c : {Case{"PauseWindow", hud().btnPause, [] { return PauseWindow::Instance()->btnContinue; }},
                 Case{"CollectWindow", hud().btnCollect, [] { return CollectWindow::Instance()->btnClose; }}}) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(TapButton(c.open));
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen(c.window));
    ASSERT_TRUE(TapButton(c.close()));
    StepSeconds(0.4f);
    ASSERT_FALSE(IsOpen(c.window));
    EXPECT_TRUE(LevelMgr::InUseEliminateProp);
    EXPECT_FALSE(LevelMgr::DragonCanMove);  // so no turret finds a target either
    EXPECT_TRUE(StandsFor(2));
  }
  // The aim ends as it should: the basket flies into the chain, and then the dragons go on.
  BasketView* basket = FreeBasket();
  ASSERT_NE(basket, nullptr);
  TapBasket(basket);
  EXPECT_FALSE(LevelMgr::InUseEliminateProp);
  ASSERT_TRUE(StepUntil([] { return LevelMgr::DragonCanMove; }, 5));
  EXPECT_TRUE(DragonHold::Instance().holders().empty());
  EXPECT_FALSE(StandsFor(0.5f));
}

}  // namespace
