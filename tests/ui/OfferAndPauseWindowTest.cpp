// The prop offer (texts, rewards in and out of a battle, the chest) and the pause window, with
// the back key.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/CollectWindow.h"
#include "ui/PauseWindow.h"
#include "ui/ScreensTest.h"

namespace {

// Checks the prop offer and the pause window by booting the game, opening a window, stepping past
// its animation and tapping its buttons. The outcome is read from shared state: the static flags
// on LevelMgr, the prop counts in levelInfo, the tickets and the messages recorded from the bus.
// The level given to Boot matters, because 0 lands in a battle and the other values used here land
// on the main screen. A prop paid for on the main screen is added to its count, while in a battle
// it goes out as a UseProp message.
class OfferAndPauseWindowTest : public dgtest::ScreensTest {
 protected:
  ADRewardsWindow* offer() { return ADRewardsWindow::Instance(); }
  PauseWindow* pause() { return PauseWindow::Instance(); }
  // The first argument false asks for a single prop; the chest test passes true instead. A slot of
  // -1 stands for no turret slot. The wait gives the window time to open before a test taps it.
  void Offer(PropType prop, int slot = -1) {
    ADRewardsWindow::OpenWindow(false, prop, slot);
    StepSeconds(0.4f);
  }
};

TEST_F(OfferAndPauseWindowTest, EachPropIsDescribedAndOnlyTimedOnesShowTheirDuration) {
  Boot(0);
  struct Case {
    PropType prop;
    const char* title;
    const char* desc;
    bool timed;
  };
  for (Case c : {Case{PropType::Reducer, "Slow down", "Slows down the dragon for 10 seconds", true},
                 Case{PropType::Sort, "Change color", "Adjust the color of the dragon's body", false},
                 Case{PropType::AtkRange, "Upgrade turrets", "Increased the range of the turret for 10 seconds", true},
                 Case{PropType::UnlockTurret, "Unlock", "Unlock a new turret position", false}}) {
    Offer(c.prop);
    EXPECT_EQ(offer()->txtTitle->text(), c.title);
    EXPECT_EQ(offer()->txtDesc->text(), c.desc);
    EXPECT_EQ(offer()->txtUseTime->gameObject()->activeSelf(), c.timed);
    // The icon name is built from the enum's number, so renumbering PropType changes the sprite
    // expected here.
    EXPECT_EQ(offer()->imgIcon->sprite()->name, "item_" + std::to_string(static_cast<int>(c.prop)));
    EXPECT_FALSE(LevelMgr::DragonCanMove);
    ASSERT_TRUE(TapButton(offer()->btnClose));
    // The same window is opened again on the next pass, so it gets time to close first, and the
    // dragons must be moving again by then.
    StepSeconds(0.4f);
    EXPECT_TRUE(LevelMgr::DragonCanMove);
  }
}

TEST_F(OfferAndPauseWindowTest, OnTheMainScreenAnAdvertisementAddsOneToTheCount) {
  Boot(3);
  auto& used = Record(SendType::UseProp);
  auto& counts = Record(SendType::RefreshPropCount);
  Offer(PropType::Sort);
  ASSERT_TRUE(TapButton(offer()->btnAD));
  // The fixture makes advertisements last one second. Right after the tap the offer is therefore
  // still open, and the 1.2 seconds below carry the test past the end of the advertisement.
  EXPECT_TRUE(IsOpen("ADRewardsWindow"));
  StepSeconds(1.2f);
  EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(PropType::Sort), 1);
  EXPECT_EQ(counts.size(), 1u);
  // The prop is kept for later, so the count message goes out once and nothing is used.
  EXPECT_TRUE(used.empty());
  EXPECT_FALSE(IsOpen("ADRewardsWindow"));
}

TEST_F(OfferAndPauseWindowTest, InABattleATicketUsesThePropAtOnceWithItsSlot) {
  Boot(0);
  MyAdManager::SetADTicketCount(1);
  auto& used = Record(SendType::UseProp);
  Offer(PropType::UnlockTurret, 2);
  ASSERT_TRUE(TapButton(offer()->btnTicket));
  // An assertion that stops the test, because the lines below index the first message and there
  // may be none.
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].Get<PropType>(0), PropType::UnlockTurret);
  EXPECT_TRUE(used[0].Get<bool>(1));
  // The slot given to Offer must come back unchanged as the third argument, after the prop and a
  // flag.
  EXPECT_EQ(used[0].Get<int>(2), 2);
  EXPECT_EQ(MyAdManager::ADTicketCount(), 0);
  // The prop went straight into use, so the stored count stays at zero.
  EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(PropType::UnlockTurret), 0);
}

TEST_F(OfferAndPauseWindowTest, TheTicketButtonLooksDisabledWithoutTicketsAndItsTapSaysWhy) {
  Boot(0);
  auto& used = Record(SendType::UseProp);
  // Without coins the tap only tells why; with coins it also opens the shop that sells tickets.
  struct Case {
    double gold;
    bool shop;
  };
  for (Case c : {Case{0, false}, Case{30, true}}) {
    // Gold is set before the offer opens: 0 expects the tip alone, 30 expects the tip and the
    // shop.
    CurrencyMgr::Instance().SetGold(c.gold);
    Offer(PropType::AtkRange);
    EXPECT_TRUE(DrawnGreyed(offer()->btnTicket->transform()));
    ASSERT_TRUE(TapButton(offer()->btnTicket));
    EXPECT_EQ(TipText(), MyAdManager::kNoTicketTip);
    EXPECT_EQ(IsOpen("ShopWindow"), c.shop);
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(IsOpen("ADRewardsWindow"));
    // In the second pass the shop is open as well as the offer. Both are closed, so that the next
    // offer starts from a clear screen.
    if (c.shop) WindowMgr::Instance().CloseWindow("ShopWindow");
    WindowMgr::Instance().CloseWindow("ADRewardsWindow");
    StepSeconds(0.6f);
  }
  // A ticket in hand brings the button back.
  MyAdManager::SetADTicketCount(1);
  Offer(PropType::AtkRange);
  EXPECT_FALSE(DrawnGreyed(offer()->btnTicket->transform()));
}

TEST_F(OfferAndPauseWindowTest, EliminateWithNothingToMoveEndsWithNoGoalsAndNoAdvertisement) {
  Boot(0);
  // The fixture's hook reads this member each time it is asked, so changing it after Boot still
  // takes effect.
  canUseBasket = false;
  Offer(PropType::Eliminate);
  ASSERT_TRUE(TapButton(offer()->btnAD));
  EXPECT_EQ(TipText(), "No Goals");
  EXPECT_FALSE(IsOpen("ADRewardsWindow"));
  // The SDK was not asked for an advertisement at all, so the player does not watch one for a prop
  // that cannot work.
  EXPECT_TRUE(CallsStarting("ad rewardedAdShow").empty());
}

TEST_F(OfferAndPauseWindowTest, TheChestPaysForAnAdvertisementAndRestartsItsClock) {
  Boot(0);
  LevelMgr::Instance().levelInfo->SetCurLevel(2);
  LevelMgr::SetChestTime(LevelMgr::ChestOpenTime);
  // Called after the level and the clock are set, so that the chest's state is worked out from
  // both.
  BattleWindow::Instance()->RefreshChestOpenState();
  // True selects the chest, which needs neither a prop nor a slot.
  ADRewardsWindow::OpenWindow(true, PropType::None, -1);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(offer()->btnChest));
  StepSeconds(1.2f);
  // Unlike a single prop, the chest adds to the stored counts even in a battle. The amounts 2 and
  // 1 are written out here, so changing the chest's contents means changing these lines too.
  EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(PropType::Sort), 2);
  EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(PropType::AtkRange), 1);
  EXPECT_EQ(LevelMgr::ChestTime(), 0);
  EXPECT_FALSE(IsOpen("ADRewardsWindow"));
  EXPECT_FALSE(BattleWindow::Instance()->chestTr->activeSelf());  // back in twenty levels
}

TEST_F(OfferAndPauseWindowTest, PauseHoldsTheDragonsAndContinueReleasesThem) {
  Boot(0);
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  EXPECT_TRUE(IsOpen("PauseWindow"));
  // Checked before any waiting: the dragons stop as the window opens, not once its animation is
  // over.
  EXPECT_FALSE(LevelMgr::DragonCanMove);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(pause()->btnContinue));
  StepSeconds(0.4f);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  EXPECT_FALSE(IsOpen("PauseWindow"));
}

TEST_F(OfferAndPauseWindowTest, RestartRebuildsTheLevelAndHomeLeavesAfterTheMask) {
  Boot(2);
  // Level 2 boots to the main screen, so the battle has to be entered by hand.
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  auto& next = Record(SendType::NextLevel);
  WindowMgr::Instance().OpenWindow<PauseWindow>(true);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(pause()->btnRestart));
  ASSERT_EQ(next.size(), 1u);
  // A restart uses the same message as moving on, but with false as its argument, and the stored
  // level stays at 2.
  EXPECT_FALSE(next[0].Get<bool>(0));
  EXPECT_EQ(CurLevel(), 2);
  EXPECT_FALSE(IsOpen("PauseWindow"));
  StepSeconds(0.4f);
  WindowMgr::Instance().OpenWindow<PauseWindow>(true);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(pause()->btnHome));
  StepSeconds(0.8f);
  // The two checks bracket the change of state: still in the battle 0.8 seconds after the tap, on
  // the main screen by 1.2 seconds.
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  StepSeconds(0.4f);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  EXPECT_FALSE(IsOpen("PauseWindow"));
  StepSeconds(0.4f);  // its closing animation
  EXPECT_TRUE(LevelMgr::DragonCanMove);
}

TEST_F(OfferAndPauseWindowTest, BackPausesABattleAndClosesTheTopPopupElsewhere) {
  Boot(0);
  Back();
  EXPECT_TRUE(IsOpen("PauseWindow"));
  StepSeconds(0.4f);
  // The same key now closes the window it opened, because a popup is on top.
  Back();
  EXPECT_FALSE(IsOpen("PauseWindow"));
  StepSeconds(0.4f);
  GameStateMgr::Instance().SwitchState(GameState::Main);
  StepSeconds(0.4f);
  WindowMgr::Instance().OpenWindow<CollectWindow>(true);
  Back();
  EXPECT_FALSE(IsOpen("CollectWindow"));
  Back();  // the main screen stays
  EXPECT_TRUE(IsOpen("MainWindow"));
  EXPECT_FALSE(IsOpen("PauseWindow"));
}

TEST_F(OfferAndPauseWindowTest, LosingFocusPausesABattleUnlessTheSettingIsOff) {
  Boot(0);
  PauseWindow::SetPauseOnFocusLoss(false);
  engine().SendApplicationFocus(false);
  EXPECT_FALSE(IsOpen("PauseWindow"));
  PauseWindow::SetPauseOnFocusLoss(true);
  // No return of focus is sent between the two losses, so this one has to pause the battle by
  // itself.
  engine().SendApplicationFocus(false);
  EXPECT_TRUE(IsOpen("PauseWindow"));
}

}  // namespace
