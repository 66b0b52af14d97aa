// The tip window's timings, the special tip, the screen transition's two moments and the
// windows of the state switch.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/LoadingWindow.h"
#include "framework/window/TbMsgTipWindow.h"
#include "framework/window/WindowChangeMaskView.h"
#include "framework/window/WindowTestSupport.h"

using dgtest::TestWinA;

namespace {

// Steps the engine frame by frame and checks when tips, transitions and state switches reach their
// phases. SecondsUntilClosed turns frames into seconds at 60 a second, and the timings are allowed
// two frames of difference. The tip window is a single instance that ShowTip or ShowSpecialTip
// brings up, so a test calls one of them before it uses tip().
class TipAndTransitionTest : public dgtest::WindowTest {
 protected:
  TbMsgTipWindow* tip() { return TbMsgTipWindow::Instance(); }
  // Frames until the tip counts as closed, in seconds; -1 if still open after `limit`.
  float SecondsUntilClosed(float limit = 10) {
    // A limit of 10 gives 600 frames. The check follows the step, so a tip that closes in frame
    // 120 yields 2.0.
    for (int i = 1; i <= static_cast<int>(limit * 60); ++i) {
      Step();
      if (!tip()->hasOpen) return static_cast<float>(i) / 60;
    }
    return -1;
  }
};

TEST_F(TipAndTransitionTest, ATipClosesByItselfAfterItsTimeAndTheCloseDelay) {
  TbMsgTipWindow::ShowTip(false, "More turret positions are needed!");
  ASSERT_NE(tip(), nullptr);
  EXPECT_TRUE(tip()->hasOpen);
  EXPECT_EQ(tip()->txtTitle->text(), "More turret positions are needed!");
  EXPECT_FALSE(tip()->btnClose->gameObject()->activeSelf());
  EXPECT_EQ(tip()->mask, nullptr);  // no button, no mask
  ASSERT_NE(tip()->m_anim, nullptr);
  // 1.5 s on show plus 0.5 s of closing. The tip counts as open until the closing is over, unlike
  // the windows in WindowMgrTest, which count as closed at once.
  EXPECT_NEAR(SecondsUntilClosed(), 1.5f + 0.5f, 2.0f / 60);
  EXPECT_TRUE(tip()->m_anim->IsInState("Close"));
  // Shown again, it starts from the rewound animation.
  TbMsgTipWindow::ShowTip(false, "No Goals");
  StepSeconds(0.3f);
  EXPECT_TRUE(tip()->m_anim->IsInState("Show"));
  EXPECT_FALSE(log.Contains(dg::LogLevel::Warning, "Animator"));
}

TEST_F(TipAndTransitionTest, ANewTipWhileShownRestartsItsTime) {
  TbMsgTipWindow::ShowTip(false, "No Goals");
  // Past the 1.5 s on show, with about 0.3 s of the closing left. The new tip must get its full 2
  // s, not that remainder.
  StepSeconds(1.7f);  // the close has begun
  TbMsgTipWindow::ShowTip(false, "No Ad Ready!");
  EXPECT_EQ(tip()->txtTitle->text(), "No Ad Ready!");
  EXPECT_NEAR(SecondsUntilClosed(), 2.0f, 2.0f / 60);
}

TEST_F(TipAndTransitionTest, TheCloseButtonEndsTheTipOnTheNextFrame) {
  TbMsgTipWindow::ShowTip(true, "Insufficient Advertising Tickets!");
  EXPECT_TRUE(tip()->btnClose->gameObject()->activeSelf());
  EXPECT_NE(tip()->mask, nullptr);
  StepSeconds(0.3f);  // opening animation done
  tip()->btnClose->Click();
  // The time on show is cut short, which leaves just the closing delay.
  EXPECT_NEAR(SecondsUntilClosed(), 0.5f, 2.0f / 60);
}

TEST_F(TipAndTransitionTest, ASpecialTipStaysUntilHidden) {
  TbMsgTipWindow::ShowSpecialTip("Tap the box you want to move");
  // Well beyond the 2 s after which an ordinary tip is gone.
  StepSeconds(5);
  EXPECT_TRUE(tip()->hasOpen);
  TbMsgTipWindow::HideSpecialTip();
  EXPECT_NEAR(SecondsUntilClosed(), 0.5f, 2.0f / 60);
}

TEST_F(TipAndTransitionTest, TheTransitionCoversAtOneSecondAndOpensAtTwo) {
  mgr().OpenWindow<TestWinA>(false);
  // With scaled time stopped, the transition can advance on unscaled time alone, so the moments
  // below are read from that clock.
  dg::Time::SetTimeScale(0);  // unscaled time
  // A callback that never ran would leave -1, which fails the timing checks.
  double begin = -1, over = -1;
  // The two durations follow each other: the first callback comes after 1 s, the second another 1
  // s later.
  mgr().ShowWindowChangeMask(
      TestWinA::Instance()->transform(), 1, 1, [&] { begin = dg::Time::unscaledTime(); },
      [&] { over = dg::Time::unscaledTime(); });
  ASSERT_EQ(mgr().windowChangeMaskViewList.size(), 1u);
  // The list owns the view and keeps it after the transition, so this pointer can still be read
  // once the view is back to None.
  WindowChangeMaskView* view = mgr().windowChangeMaskViewList[0].get();
  EXPECT_EQ(view->State, UIMaskState::Use);
  // On top of the window's layer, fully open at first.
  EXPECT_EQ(view->ItemGO->transform()->GetSiblingIndex(),
            TestWinA::Instance()->transform()->parent()->childCount() - 1);
  EXPECT_FLOAT_EQ(view->maskMaterial->GetFloat(WindowChangeMaskView::kSlider), 1080);
  double start = dg::Time::unscaledTime();
  StepSeconds(2.2f);
  EXPECT_NEAR(begin - start, 1.0, 2.0 / 60);
  EXPECT_NEAR(over - start, 2.0, 2.0 / 60);
  EXPECT_EQ(view->State, UIMaskState::None);
  EXPECT_FALSE(view->ItemGO->activeSelf());
  // The next transition reuses the object.
  mgr().ShowWindowChangeMask(TestWinA::Instance()->transform(), 1, 1, nullptr, nullptr);
  // The list has not grown, so the view that went back to None was taken again. Null callbacks are
  // accepted.
  EXPECT_EQ(mgr().windowChangeMaskViewList.size(), 1u);
}

TEST_F(TipAndTransitionTest, StateSwitchesCloseTheGroupsAndOpenTheStateWindow) {
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  LoadingWindow* loading = LoadingWindow::Instance();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->hasOpen);
  mgr().OpenWindow<TestWinA>(false);
  GameStateMgr::Instance().SwitchState(GameState::Main);
  // The window was closed but not destroyed, so the pointer taken earlier is still good.
  EXPECT_FALSE(loading->hasOpen);
  EXPECT_FALSE(TestWinA::Instance()->hasOpen);  // group 2 closes too
  EXPECT_TRUE(mgr().IsOpen("MainWindow"));
  // The same state again: logged, and the groups still close.
  mgr().OpenWindow<TestWinA>(false);
  GameStateMgr::Instance().SwitchState(GameState::Main);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "The Same State, Please Check Code"));
  EXPECT_FALSE(TestWinA::Instance()->hasOpen);
}

}  // namespace
