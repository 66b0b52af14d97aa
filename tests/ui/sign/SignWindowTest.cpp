// The sign-in window: its tiles, its buttons, claims by tap and by advertisement.
#include "ui/sign/SignWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/window/TbMsgTipWindow.h"
#include "services/sdk/LocalRewardAdWindow.h"
#include "services/sign/SignTest.h"

namespace {

class SignWindowTest : public dgtest::SignTest {
 protected:
  SignWindow* OpenWindow() {
    SignWindow::Open();
    StepSeconds(0.5f);  // opening animation
    return SignWindow::Instance();
  }
  static bool Shown(dg::Button* b) { return b && b->gameObject()->activeInHierarchy(); }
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
    EXPECT_EQ(tile.imgSelect->activeSelf(), i == 0) << i;
  }
  EXPECT_EQ(win->signProxyList[0]->txtRewardList->text(), "x100");
  EXPECT_EQ(win->signProxyList[6]->txtRewardList->text(), "x800");
  EXPECT_TRUE(Shown(win->btnGet));
  EXPECT_TRUE(Shown(win->btnDoubleAD));
  EXPECT_FALSE(Shown(win->btnAgainAD));
  // Days 2 to 7 have further rewards, which the tiles do not show.
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, SignItemView::kExtraRewardError));
  EXPECT_FALSE(win->signProxyList[0]->plusTr->activeSelf());
  EXPECT_TRUE(win->signProxyList[1]->plusTr->activeSelf());
}

TEST_F(SignWindowTest, ClaimByTapOnceADay) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnGet));
  EXPECT_EQ(tipText(), "Sign in Successful!");
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 150);
  EXPECT_TRUE(win->signProxyList[0]->imgGet->activeSelf());
  EXPECT_FALSE(win->signProxyList[0]->imgSelect->activeSelf());
  EXPECT_FALSE(Shown(win->btnGet));
  EXPECT_FALSE(Shown(win->btnDoubleAD));
  EXPECT_TRUE(Shown(win->btnAgainAD));
  win->OnGetClick();  // a second claim the same day does nothing
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 150);
  EXPECT_EQ(sign().SignDay(), 1);
}

TEST_F(SignWindowTest, DoubleThenAgainByAdvertisement) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnDoubleAD));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50);  // nothing before the countdown ends
  StepSeconds(5.1f);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 250);
  EXPECT_EQ(tipText(), "Sign in Successful!");
  StepSeconds(3);
  ASSERT_TRUE(Shown(win->btnAgainAD));
  ASSERT_TRUE(Tap(win->btnAgainAD));
  StepSeconds(5.1f);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 350);
  EXPECT_EQ(tipText(), "Sign in Again Successful!");
  EXPECT_FALSE(Shown(win->btnAgainAD));
  EXPECT_TRUE(win->txtTip->gameObject()->activeSelf());  // nothing left to claim today
  EXPECT_EQ(CallsStarting("event Level_Ad"), (std::vector<std::string>{"event Level_Ad 1 7", "event Level_Ad 1 8"}));
}

TEST_F(SignWindowTest, AnAdvertisementClosedEarlyClaimsNothing) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnDoubleAD));
  StepSeconds(1);
  ASSERT_TRUE(Tap(LocalRewardAdWindow::Instance()->btnClose));
  StepSeconds(6);
  EXPECT_EQ(sign().SignDay(), 0);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50);
  EXPECT_TRUE(Shown(win->btnGet));
}

TEST_F(SignWindowTest, TheCloseButtonClosesIt) {
  SignWindow* win = OpenWindow();
  ASSERT_TRUE(Tap(win->btnClose));
  StepSeconds(0.5f);
  EXPECT_FALSE(win->hasOpen);
}

}  // namespace
