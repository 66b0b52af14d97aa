// Rewarded advertisements and tickets: tickets spent, no advertisement, a failure, closed
// early, watched to the end, the battle pause, the "Level_Ad" event and the ticket store.
#include "services/ads/MyAdManager.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "framework/state/BattleMgr.h"
#include "framework/window/TbMsgTipWindow.h"
#include "game/Launch.h"
#include "progression/level/LevelMgr.h"
#include "services/ServicesTest.h"

namespace {

using Calls = std::vector<std::string>;

// Drives the ad manager through tickets and the local overlay, counting what comes back. Request()
// hands ShowRewardAD a reward and a failure callback that bump counters, while the recording SDK
// keeps the calls in order and its adSettings script the outcome. Time moves only when a test
// steps frames, so countdowns are exact. LevelMgr::DragonCanMove is the pause flag the tests
// watch: false while the overlay covers the battle, true again on each way out of it.
class MyAdManagerTest : public dgtest::ServicesTest {
 protected:
  MyAdManagerTest() {
    ads().Init();
    // Registered after Init(), so the counter starts with changes made by the test itself.
    Send::RegisterMsg(SendType::ADTicketCountChange,
                      BroadcastCallBack(this, "tickets", [this](const MsgArgs&) { ++ticketMessages; }));
  }
  MyAdManager& ads() { return MyAdManager::Instance(); }
  LocalRewardAdWindow* overlay() { return LocalRewardAdWindow::Instance(); }
  bool overlayOpen() { return WindowMgr::Instance().IsOpen(std::string(LocalRewardAdWindow::kTypeName)); }
  // An empty string stands for no tip on screen, so a comparison with an expected text fails
  // cleanly instead of reading a window that is absent.
  std::string tipText() {
    TbMsgTipWindow* tip = TbMsgTipWindow::Instance();
    return tip && tip->hasOpen ? tip->txtTitle->text() : "";
  }
  // Requests a rewarded advertisement (or spends a ticket) that counts its rewards.
  void Request(AdType type, bool useTicket) {
    // Both callbacks capture this and may run many frames later, from inside a Step; the counters
    // are therefore fixture members and not locals of the test.
    ads().ShowRewardAD(
        type, useTicket, [this] { ++rewards; }, [this] { ++failures; });
  }

  int rewards = 0, failures = 0, ticketMessages = 0;
};

TEST_F(MyAdManagerTest, ATicketGrantsAtOnceAndTheLastOneCannotBeSpentTwice) {
  ASSERT_TRUE(MyAdManager::SetADTicketCount(1));
  // Granting the ticket above may already have sent a message; from here the count covers only the
  // spending.
  ticketMessages = 0;
  Request(AdType::Relive, true);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(MyAdManager::ADTicketCount(), 0);
  EXPECT_EQ(ticketMessages, 1);
  EXPECT_EQ(MyAdManager::showAdType, AdType::Relive);
  // With the count at 0 the same request must end in the tip: rewards stays 1, the count stays 0
  // and the battle is not left paused.
  Request(AdType::Relive, true);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(MyAdManager::ADTicketCount(), 0);
  EXPECT_EQ(tipText(), "Insufficient Advertising Tickets!");
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  EXPECT_TRUE(CallsStarting("event").empty());  // tickets send no "Level_Ad"
  EXPECT_FALSE(overlayOpen());
}

TEST_F(MyAdManagerTest, TicketCountsSurviveARestartAndNeverGoNegative) {
  ASSERT_TRUE(MyAdManager::AddADTicketCount(3));
  EXPECT_FALSE(MyAdManager::SetADTicketCount(-1));
  EXPECT_FALSE(MyAdManager::AddADTicketCount(-4));
  // The balance is 3, so adding the largest int would overflow; it has to be refused before the
  // sum is made, or the count could wrap to a negative one.
  EXPECT_FALSE(MyAdManager::AddADTicketCount(std::numeric_limits<int>::max()));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Ad ticket count refused"));
  Step();  // the end of the frame writes the store file
  // All three refused changes left the store alone, so the disk holds the 3 from the first call.
  EXPECT_EQ(OnDisk(MyAdManager::AD_TICKET_COUNT_KEY), "3");
  Restart();
  ads().Init();
  EXPECT_EQ(MyAdManager::ADTicketCount(), 3);
  EXPECT_EQ(LocalSave::GetInt(MyAdManager::AD_TICKET_COUNT_KEY, 0), 3);
}

TEST_F(MyAdManagerTest, NoAdvertisementReadyShowsTheTipAndLeavesTheBattleAlone) {
  // The SDK answers the readiness question with no, and the flow stops there: neither callback
  // runs and no "Level_Ad" event or show call follows.
  sdk->adSettings.ready = false;
  Request(AdType::UseSortProp, false);
  EXPECT_EQ(tipText(), "No Ad Ready!");
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  EXPECT_EQ(rewards + failures, 0);
  EXPECT_EQ(sdk->calls, (Calls{"ad rewardedAdReady ready=false"}));
}

TEST_F(MyAdManagerTest, AFailureToShowResumesTheBattleAndGrantsNothing) {
  sdk->adSettings.failToShow = true;
  Request(AdType::UseEliminateProp, false);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  EXPECT_FALSE(overlayOpen());
  // The whole list is compared, so the order is part of the check: the event is sent before the
  // show call, and the failure comes last.
  EXPECT_EQ(sdk->calls,
            (Calls{"ad rewardedAdReady ready=true", "event Level_Ad 1 2", "ad rewardedAdShow UseEliminateProp",
                   "ad rewardedAdFailed UseEliminateProp reason=scripted failure"}));
}

TEST_F(MyAdManagerTest, WatchedToTheEndTheRewardRunsOnceAndTheBattleGoesOn) {
  Request(AdType::Relive, false);
  ASSERT_TRUE(overlayOpen());
  EXPECT_FALSE(LevelMgr::DragonCanMove);
  EXPECT_EQ(overlay()->txtTitle->text(), "Advertisement");
  EXPECT_EQ(overlay()->txtPlacement->text(), "Reward: Continue the level");
  EXPECT_EQ(overlay()->txtCount->text(), "5");
  // 0.1 seconds of the 5 remain, yet the text reads "1": the countdown is shown rounded up, so it
  // does not reach 0 before the reward is due.
  StepSeconds(4.9f);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(overlay()->txtCount->text(), "1");
  // 4.9 + 0.2 = 5.1 seconds, just past the end. The reward is granted here, before the overlay
  // closes.
  StepSeconds(0.2f);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(LevelMgr::DragonCanMove);  // still covered while "Reward earned!" shows
  StepSeconds(LocalRewardAdWindow::kLingerSeconds + 0.1f);
  EXPECT_FALSE(overlayOpen());
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  ads().SuccessRewardAD();  // a late second reward call does nothing
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(sdk->calls, (Calls{"ad rewardedAdReady ready=true", "event Level_Ad 1 1", "ad rewardedAdShow Relive",
                               "ad rewardedAdReward Relive", "ad rewardedAdClosed Relive earned=true"}));
}

TEST_F(MyAdManagerTest, ClosedEarlyGrantsNothingAndSaysSo) {
  Request(AdType::SignInDoubleReward, false);
  StepSeconds(2);
  ASSERT_TRUE(Tap(overlay()->btnClose));
  EXPECT_FALSE(overlayOpen());
  EXPECT_EQ(tipText(), LocalRewardAdWindow::kClosedEarlyTip);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  // 2 + 6 = 8 seconds since the request, well past the 5-second countdown: a closed overlay must
  // not go on counting and pay out later.
  StepSeconds(6);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(CallsStarting("ad rewardedAdClosed"), (Calls{"ad rewardedAdClosed SignInDoubleReward earned=false"}));
}

TEST_F(MyAdManagerTest, TheCountdownRunsOnUnscaledTimeAndItsLengthIsASetting) {
  sdk->adSettings.seconds = 1;
  // A paused game has scale 0; a countdown on scaled time would stand still and the reward would
  // not arrive.
  dg::Time::SetTimeScale(0);
  Request(AdType::OpenChest, false);
  StepSeconds(1.1f);
  EXPECT_EQ(rewards, 1);
}

TEST_F(MyAdManagerTest, OneAdvertisementAtATime) {
  Request(AdType::UseReducerProp, false);
  // The second request is turned away while the first overlay is open, and it must not replace the
  // first one's callbacks or lift its pause.
  Request(AdType::UseAtkRangeProp, false);
  EXPECT_EQ(tipText(), "No Ad Ready!");
  // Long enough for the 5-second countdown and the lingering message; one reward shows that the
  // refused request left nothing queued.
  StepSeconds(6);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
}

TEST_F(MyAdManagerTest, ASecondAdvertisementRightAfterTheFirst) {
  sdk->adSettings.seconds = 1;
  Request(AdType::UseSortProp, false);
  // Stops on the first frame in which the window no longer counts as open, which is the earliest
  // moment for a new request. The limit of 200 steps turns an overlay that stays open into a
  // failed test and not an endless loop.
  for (int i = 0; i < 200 && overlayOpen(); ++i) Step();
  ASSERT_EQ(rewards, 1);
  Request(AdType::UseSortProp, false);  // while the first one's closing fade still runs
  EXPECT_TRUE(overlayOpen());
  // The second overlay needs its full second again: the rest of the first one's fade must neither
  // close it nor cut its countdown short.
  StepSeconds(1.1f);
  EXPECT_EQ(rewards, 2);
  StepSeconds(1);
  EXPECT_FALSE(overlayOpen());
  EXPECT_TRUE(LevelMgr::DragonCanMove);
}

TEST_F(MyAdManagerTest, AStateSwitchThatClosesTheOverlayEndsItUnrewarded) {
  Request(AdType::Relive, false);
  StepSeconds(1);
  // Closes the window directly and not through its button, as other code may do; the pause must
  // still be lifted, or the battle would stay frozen.
  WindowMgr::Instance().CloseWindow<LocalRewardAdWindow>();
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  StepSeconds(6);
  EXPECT_EQ(rewards, 0);
}

TEST_F(MyAdManagerTest, TheBattlePausesUnderTheOverlay) {
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  Step();  // a fresh install goes straight into the battle
  ASSERT_EQ(BattleMgr::Instance().state, BattleState::Game);
  // Turns the prop on before the request, so that its timer has a reason to run and a 0 below can
  // only come from the pause.
  LevelMgr::InUseReducerProp = true;
  Request(AdType::UseReducerProp, false);
  StepSeconds(3);
  EXPECT_EQ(LevelMgr::Instance().reducerTime, 0.0f);  // the prop timer stands still
  // Six seconds in all, enough for the countdown and the closing, after which the battle moves
  // again.
  StepSeconds(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  StepSeconds(1);
  // One second of play moves the timer past 0.5, which proves that it was held and not simply off;
  // the loose bound allows for frames around the closing.
  EXPECT_GT(LevelMgr::Instance().reducerTime, 0.5f);
}

TEST_F(MyAdManagerTest, NoInterstitialNoBanner) {
  int banners = 0, interstitials = 0;
  Send::RegisterMsg(SendType::RefreshBanner, BroadcastCallBack(this, "banner", [&](const MsgArgs&) { ++banners; }));
  ads().ShowInterstitialAD([&] { ++interstitials; });
  ads().SetOpenFullWindow(true);
  EXPECT_TRUE(ads().hasOpenFullWindow);
  ads().SetOpenFullWindow(false);
  EXPECT_FALSE(ads().hasOpenFullWindow);
  // Gives anything put off to a later frame the time to arrive before the counts are read.
  StepSeconds(1);
  // Opening and closing the full window together send one banner refresh, not two.
  EXPECT_EQ(banners, 1);
  EXPECT_EQ(interstitials, 0);
  EXPECT_EQ(ads().GetBannerHeigh(), 0.0f);
  // The interstitial request reaches the SDK with no call at all; hiding the banner is the only
  // trace.
  EXPECT_EQ(sdk->calls, (Calls{"ad hideBanner"}));
}

}  // namespace
