// The sign-in window: its tiles, its buttons, claims by tap and by advertisement.
#include "ui/sign/SignWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "framework/window/TbMsgTipWindow.h"
#include "services/sign/SignTest.h"
#include "ui/sign/RewardIcon.h"

namespace {

// Opens the sign-in window on a fresh state and checks tiles, buttons, tips and balance after
// claims made by tap or by advertisement. OpenWindow comes first in each test, because the tiles
// and buttons are read from the window it returns. Time is stepped by hand: 0.5 s for the window's
// animation and just over 5 s for an advertisement's countdown. The sums start from 50 coins and a
// first day worth 100.
class SignWindowTest : public dgtest::SignTest {
 protected:
  SignWindow* OpenWindow() {
    SignWindow::Open();
    StepSeconds(0.5f);  // opening animation
    return SignWindow::Instance();
  }
  // A missing button counts as not shown, and so does one whose parent is hidden, as the whole
  // hierarchy must be active.
  static bool Shown(dg::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
  // Gives an empty string when no tip is open, so a comparison with the expected text fails
  // cleanly instead of reading a null window.
  std::string tipText() {
    TbMsgTipWindow* tip = TbMsgTipWindow::Instance();
    return tip && tip->hasOpen ? tip->txtTitle->text() : "";
  }
};

TEST_F(SignWindowTest, FreshInstallShowsSevenDaysWithDayOneClaimable) {
  SignWindow* win = OpenWindow();
  ASSERT_NE(win, nullptr);
  ASSERT_EQ(win->signProxyList.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const SignItemView& tile = *win->signProxyList[i];
    EXPECT_TRUE(tile.signGo->activeSelf());
    EXPECT_EQ(tile.txtDay->text(), "Day " + std::to_string(i + 1));
    EXPECT_FALSE(tile.imgGet->activeSelf()) << i;
    // With no day claimed yet, the highlight belongs to the first tile alone.
    EXPECT_EQ(tile.imgSelect->activeSelf(), i == 0) << i;
  }
  EXPECT_EQ(win->signProxyList[0]->txtRewardList->text(), "x100");
  EXPECT_EQ(win->signProxyList[6]->txtRewardList->text(), "x8");
  EXPECT_TRUE(Shown(win->btnGet));
  EXPECT_TRUE(Shown(win->btnDoubleAD));
  EXPECT_FALSE(Shown(win->btnAgainAD));
  // The shipped table gives one reward a day: every reward is on its tile.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, SignItemView::kExtraRewardError), 0u);
  for (const auto& tile : win->signProxyList) EXPECT_FALSE(tile->plusTr->activeSelf());
}

TEST_F(SignWindowTest, AFurtherRewardOfADayIsNotShownAndLogged) {
  // The table is keyed by day from 1 while the tiles count from 0, so entry 2 is tile 1. It is
  // changed before the window opens, in time for the tiles to be filled. Of the three rewards the
  // first gets the tile ("x1") and the other two log one error each.
  RefSign::cacheMap[2].RewardList = {{RewardType::ADTicket, 1}, {RewardType::Coin, 150}, {RewardType::SortProp, 1}};
  SignWindow* win = OpenWindow();
  EXPECT_EQ(log.Count(dg::LogLevel::Error, SignItemView::kExtraRewardError), 2u);
  EXPECT_EQ(win->signProxyList[1]->txtRewardList->text(), "x1");
  EXPECT_FALSE(win->signProxyList[0]->plusTr->activeSelf());
  EXPECT_TRUE(win->signProxyList[1]->plusTr->activeSelf());
}

TEST_F(SignWindowTest, ClaimByTapOnceADay) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnGet));
  EXPECT_EQ(tipText(), "Sign in Successful!");
  // 50 coins at the start plus 100 for day 1.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 150);
  EXPECT_TRUE(win->signProxyList[0]->imgGet->activeSelf());
  EXPECT_FALSE(win->signProxyList[0]->imgSelect->activeSelf());
  EXPECT_FALSE(Shown(win->btnGet));
  EXPECT_FALSE(Shown(win->btnDoubleAD));
  EXPECT_TRUE(Shown(win->btnAgainAD));
  // The button is hidden by now, so the handler is called directly to show that it refuses a
  // repeated claim by itself.
  win->OnGetClick();  // a second claim the same day does nothing
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 150);
  EXPECT_EQ(sign().SignDay(), 1);
}

TEST_F(SignWindowTest, DoubleThenAgainByAdvertisement) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnDoubleAD));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50);  // nothing before the countdown ends
  StepSeconds(5.1f);
  // The doubled claim pays 2 x 100 on top of the 50.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 250);
  EXPECT_EQ(tipText(), "Sign in Successful!");
  StepSeconds(3);
  ASSERT_TRUE(Shown(win->btnAgainAD));
  ASSERT_TRUE(Tap(win->btnAgainAD));
  StepSeconds(5.1f);
  // Claiming again pays the plain 100 once more: 250 + 100.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 350);
  EXPECT_EQ(tipText(), "Sign in Again Successful!");
  EXPECT_FALSE(Shown(win->btnAgainAD));
  EXPECT_TRUE(win->txtTip->gameObject()->activeSelf());  // nothing left to claim today
  // The list is compared as a whole, so order and number count: one event for the doubled claim,
  // ending in 7, then one for the repeat, ending in 8.
  EXPECT_EQ(CallsStarting("event Level_Ad"), (std::vector<std::string>{"event Level_Ad 1 7", "event Level_Ad 1 8"}));
}

TEST_F(SignWindowTest, AnAdvertisementClosedEarlyClaimsNothing) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnDoubleAD));
  // One second in, the countdown is still running when the advertisement is closed.
  StepSeconds(1);
  ASSERT_TRUE(Tap(LocalRewardAdWindow::Instance()->btnClose));
  // Steps well past the time the countdown would have ended, so a reward paid late by a timer left
  // running would show up below.
  StepSeconds(6);
  EXPECT_EQ(sign().SignDay(), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50);
  EXPECT_TRUE(Shown(win->btnGet));
}

// The picture of each reward on a tile: the UI set's sprite, or the Economy set's badge (made
// by the build from its SVG) with a short label.
TEST_F(SignWindowTest, EachRewardShowsItsSpriteOrBadge) {
  SignWindow* win = OpenWindow();
  SignItemView& tile = *win->signProxyList[0];
  struct Case {
    RewardType type;
    const char* set;
    const char* sprite;
    const char* label;  // null: no label shown
  };
  const Case cases[] = {
      {RewardType::ADTicket, "UI", "ticket", nullptr},     {RewardType::EliminateProp, "UI", "item_1", nullptr},
      {RewardType::AtkRangeProp, "UI", "item_4", nullptr}, {RewardType::Coin, "Economy", "badge_round", "$"},
      {RewardType::DragonCoin, "Economy", "badge", "D"},
  };
  for (const Case& c : cases) {
    // Calls the icon code directly on one tile, which covers reward types that the first day does
    // not hold.
    RewardIcon::Show(tile.imgRewardList, tile.txtIconLabel, c.type);
    const auto& sprite = tile.imgRewardList->sprite();
    // Must stop the test here when there is no sprite, as the lines below dereference it.
    ASSERT_TRUE(sprite.has_value()) << c.sprite;
    EXPECT_EQ(sprite->setName, c.set);
    EXPECT_EQ(sprite->name, c.sprite);
    EXPECT_GT(sprite->width, 0) << c.sprite;  // its pixels were found
    EXPECT_EQ(tile.txtIconLabel->gameObject()->activeSelf(), c.label != nullptr) << c.sprite;
    if (c.label) {
      EXPECT_EQ(tile.txtIconLabel->text(), c.label);
    }
  }
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Sprite is null"));
}

TEST_F(SignWindowTest, TheCloseButtonClosesIt) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnClose));
  StepSeconds(0.5f);
  EXPECT_FALSE(win->hasOpen);
}

}  // namespace
