// The dragons stand still while anything covers the battle (an offer, the advertisement's
// overlay, the pause or collection window, an armed Eliminate) and move again only when the
// last of them has gone, whatever order they go in.
#include <gtest/gtest.h>

#include "dragon/LevelOverGate.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "framework/state/DragonHold.h"
#include "framework/tables/RefShop.h"
#include "services/currency/CurrencyMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleScreensTest.h"
#include "ui/CollectWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/NewbiePackWindow.h"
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

// Each prop paid for with coins in its offer, before and after a revive: once the offer has
// gone (and an Eliminate's box has landed), nothing holds the dragons and they go on.
TEST_F(DragonHoldTest, APropPaidForWithCoinsLetsTheChainGoOnBeforeAndAfterARevive) {
  Enter(6);
  StepSeconds(2);
  for (bool revived : {false, true}) {
    if (revived) {
      LevelMgr::IsOver = true;
      LevelOverGate::Open(false);
      StepSeconds(0.4f);
      ASSERT_TRUE(TapButton(NewbiePackWindow::Instance()->firstFailRewardBtn));
      StepSeconds(0.4f);
      ASSERT_TRUE(TapButton(GameOverWindow::Instance()->firstFailBtn));
      ASSERT_TRUE(StepUntil([] { return LevelMgr::DragonCanMove; }, 3));
      StepSeconds(1);
    }
    struct Case {
      PropType prop;
      const char* name;
    };
    for (Case c : {Case{PropType::Eliminate, "Eliminate"}, Case{PropType::Sort, "Sort"},
                   Case{PropType::AtkRange, "AtkRange"}, Case{PropType::Reducer, "Reducer"}}) {
      SCOPED_TRACE(std::string(c.name) + (revived ? ", after a revive" : ""));
      const PropType prop = c.prop;
      const int price = RefShop::ForItem(ADRewardsWindow::ShopItemOf(prop))->Price;
      CurrencyMgr::Instance().SetGold(price);
      if (prop == PropType::Reducer) ZumaBallCtrl::PropOfferHook(prop);  // not on the bar: a prop ball's
      else ASSERT_TRUE(TapProp(prop, 0));
      StepSeconds(0.4f);
      ASSERT_TRUE(IsOpen("ADRewardsWindow"));
      ASSERT_TRUE(TapButton(offer().btnCoin));
      EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
      StepSeconds(0.4f);
      EXPECT_FALSE(IsOpen("ADRewardsWindow"));
      if (prop == PropType::Eliminate) {
        ASSERT_TRUE(LevelMgr::InUseEliminateProp);
        BasketView* basket = FreeBasket();
        ASSERT_NE(basket, nullptr);
        TapBasket(basket);
        EXPECT_FALSE(LevelMgr::InUseEliminateProp);
      }
      // A Sort shuffles the colours for a moment first, the chain standing.
      ASSERT_TRUE(StepUntil([this] { return LevelMgr::DragonCanMove && !chain().InSort; }, 5));
      EXPECT_TRUE(DragonHold::Instance().holders().empty());
      EXPECT_FALSE(StandsFor(0.5f));
      EXPECT_FALSE(LevelMgr::IsOver);
    }
  }
}

}  // namespace
