// Opening, closing, groups, masks and the missing-template paths of the window manager.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/window/MaskItemView.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowTestSupport.h"

using dgtest::TestWinA;
using dgtest::TestWinB;
using dgtest::TestWinC;
using dgtest::TestWinD;

namespace {

// Drives the window manager through opening, closing, masks and taps, with windows that count the
// calls they receive. OpenWindow puts a window under a canvas of UIRootTwoD and its name into
// openList, with a mask behind it if both the call and the template ask for one. CloseWindow takes
// the name out at once while the fade is still running. The object is kept for the next opening,
// so the tests can hold on to its pointer. Animations advance as the tests step frames, so the
// waits are chosen to outlast them.
class TestWinSlide : public dgtest::CountingWindow<TestWinSlide> {
  DG_COMPONENT(TestWinSlide)
};

class WindowMgrTest : public dgtest::WindowTest {};

TEST_F(WindowMgrTest, OpeningTwicePlaysTheOpeningOnceOnUnscaledTime) {
  dg::Time::SetTimeScale(0);  // a stopped game still animates its windows
  mgr().OpenWindow<TestWinA>(true);
  mgr().OpenWindow<TestWinA>(true);
  TestWinA* a = TestWinA::Instance();
  ASSERT_NE(a, nullptr);
  // The second call finds the window open and must not run the opening steps again. msgs goes to 1
  // on opening and back to 0 on closing, so a repeated step would show in it.
  EXPECT_EQ(a->preOpens, 1);
  EXPECT_EQ(a->msgs, 1);
  EXPECT_EQ(mgr().openList, std::vector<std::string>{"TestWinA"});
  EXPECT_EQ(a->transform()->parent(), UIRootTwoD::Instance()->normalCanvas->transform());
  EXPECT_EQ(a->gameObject()->name(), "Win_TestWinA");
  Step(2);
  EXPECT_EQ(a->opens, 0);  // still growing
  StepSeconds(0.7f);       // 0.5 s to 1.1, then 0.1 s back to 1
  EXPECT_EQ(a->opens, 1);
  EXPECT_FLOAT_EQ(a->transform()->localScale().x, 1);

  // Closing fades it out; it counts as closed at once and hides when the fade ends.
  mgr().CloseWindow<TestWinA>();
  mgr().CloseWindow<TestWinA>();
  EXPECT_FALSE(a->hasOpen);
  EXPECT_EQ(a->msgs, 0);
  EXPECT_TRUE(mgr().openList.empty());
  // The object has to stay active until the fade is over, or nothing of the fade would be seen.
  EXPECT_TRUE(a->gameObject()->activeSelf());
  StepSeconds(0.6f);
  // Two close calls, one closing: the second found the window already closed.
  EXPECT_EQ(a->closes, 1);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // Reopening uses the same object.
  mgr().OpenWindow<TestWinA>(true);
  EXPECT_EQ(TestWinA::Instance(), a);
  // The closing fade lowered the alpha, so reopening has to restore it or the window would stay
  // invisible.
  EXPECT_FLOAT_EQ(a->canvasGroup->alpha(), 1);
}

TEST_F(WindowMgrTest, AWindowOfAGroupClosesOnlyThatGroup) {
  mgr().OpenWindow<TestWinA>(false);
  mgr().OpenWindow<TestWinC>(false);
  // TestWinB shares a group with TestWinA and closes it. TestWinC belongs to another group and
  // stays, which leaves C and B in the order they were opened.
  mgr().OpenWindow<TestWinB>(false);
  EXPECT_FALSE(TestWinA::Instance()->hasOpen);
  EXPECT_TRUE(TestWinB::Instance()->hasOpen);
  EXPECT_TRUE(TestWinC::Instance()->hasOpen);
  EXPECT_EQ(mgr().openList, (std::vector<std::string>{"TestWinC", "TestWinB"}));
  EXPECT_EQ(TestWinC::Instance()->transform()->parent(), UIRootTwoD::Instance()->modalCanvas->transform());
}

TEST_F(WindowMgrTest, MasksSitBehindTheirWindowsAndAreReused) {
  // A masked template opened without a mask shows none.
  mgr().OpenWindow<TestWinA>(false);
  EXPECT_EQ(TestWinA::Instance()->mask, nullptr);
  EXPECT_TRUE(mgr().maskItemViewList.empty());
  mgr().CloseWindow<TestWinA>();
  StepSeconds(0.6f);

  // The argument alone is not enough: TestWinD also gets true here, but its template has no mask.
  mgr().OpenWindow<TestWinB>(true);
  mgr().OpenWindow<TestWinD>(true);  // not masked by its template
  EXPECT_EQ(TestWinD::Instance()->mask, nullptr);
  TestWinB* b = TestWinB::Instance();
  ASSERT_NE(b->mask, nullptr);
  // Kept so that this same object can be checked after the window has closed.
  dg::GameObject* maskGo = b->mask->ItemGO.Get();
  EXPECT_EQ(maskGo->name(), "Mask");
  EXPECT_EQ(maskGo->transform()->parent(), b->transform()->parent());
  // Later siblings are drawn on top, so the mask must come directly before its window: above
  // whatever lies below, but under the window itself.
  EXPECT_EQ(maskGo->transform()->GetSiblingIndex() + 1, b->transform()->GetSiblingIndex());
  StepSeconds(0.6f);
  EXPECT_NEAR(b->mask->mask->alpha(), 0.6f, 1e-4f);  // faded in to the template colour's alpha

  // Two masked windows at once use two mask objects.
  mgr().OpenWindow<TestWinC>(true);
  ASSERT_NE(TestWinC::Instance()->mask, nullptr);
  // The mask of TestWinB is still in use, so TestWinC cannot share it.
  EXPECT_NE(TestWinC::Instance()->mask, b->mask);
  EXPECT_EQ(mgr().maskItemViewList.size(), 2u);
  // After both close (and fade out), the next masked window reuses one of them.
  mgr().CloseWindow<TestWinB>();
  mgr().CloseWindow<TestWinC>();
  StepSeconds(0.4f);
  EXPECT_FALSE(maskGo->activeSelf());
  mgr().OpenWindow<TestWinA>(true);
  // Both masks were free again, so the list stays at two.
  EXPECT_EQ(mgr().maskItemViewList.size(), 2u);
  EXPECT_TRUE(TestWinA::Instance()->mask->ItemGO->activeSelf());
}

TEST_F(WindowMgrTest, AReusedMaskStaysBehindItsWindowOnTheSecondOpening) {
  // From the second round on, window and mask already exist, and their order under the parent has
  // to be set up again, not just on creation.
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(testing::Message() << "opening " << opening);
    mgr().OpenWindow<TestWinB>(true);
    TestWinB* b = TestWinB::Instance();
    ASSERT_NE(b->mask, nullptr);
    dg::Transform* mask = b->mask->ItemGO->transform();
    EXPECT_EQ(mask->parent(), b->transform()->parent());
    EXPECT_EQ(mask->GetSiblingIndex() + 1, b->transform()->GetSiblingIndex());
    // A press in the middle reaches the window, not the dimming mask.
    if (!b->GetComponent<dg::Image>()) b->gameObject()->AddComponent<dg::Image>();
    auto& ui = engine().Service<dg::UiSystem>();
    const dg::UiDrawItem* hit = ui.Raycast(ui.screenSize() * 0.5f);
    ASSERT_NE(hit, nullptr);
    // If the mask had ended up in front, it would be hit here and the window could not be used.
    EXPECT_EQ(hit->graphic->gameObject(), b->gameObject());
    EXPECT_EQ(mgr().maskItemViewList.size(), 1u);
    mgr().CloseWindow<TestWinB>();
    StepSeconds(0.6f);
  }
}

TEST_F(WindowMgrTest, ASlidingWindowStartsOneScreenAwayOnItsFirstOpening) {
  // defaultPos counts in screen sizes: 1 in x means one screen width, so the window starts at 1 *
  // 1080 = 1080 and slides to 0. The template has to be written and the class registered before
  // the window is opened by its type.
  WriteWindow("TestWinSlide", R"("openAnimType": "Position", "defaultPos": [1, 0, 0], "animTime": 0.5)");
  dg::ComponentRegistry::Register<TestWinSlide>();
  // Opened before any frame has laid the layers out, as at start-up.
  mgr().OpenWindow<TestWinSlide>(false);
  TestWinSlide* w = TestWinSlide::Instance();
  ASSERT_NE(w, nullptr);
  // The width must be right although no frame has run yet; a canvas still at size 0 would start
  // the window at its final place, with no slide.
  const float screenWidth = UIRootTwoD::Instance()->normalCanvas->size().x;
  EXPECT_FLOAT_EQ(screenWidth, 1080);
  EXPECT_NEAR(w->rect->anchoredPosition().x, screenWidth, 0.01f);
  // A little longer than the animTime of 0.5 s.
  StepSeconds(0.6f);
  EXPECT_NEAR(w->rect->anchoredPosition().x, 0, 0.01f);
  EXPECT_EQ(w->opens, 1);
}

TEST_F(WindowMgrTest, MissingTemplatesAreLoggedAndRemembered) {
  mgr().OpenWindow("Nope", true);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "无法获得窗口Nope资源！"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "open window fail window is null Nope"));
  // Closing asks for the window again. The failed load is remembered and not logged twice, but the
  // message about the null window comes with both calls.
  mgr().CloseWindow("Nope");
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "无法获得窗口Nope资源！"), 1u);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "open window fail window is null Nope"), 2u);

  // A different failure: here the log says that the template carries no script of the window's
  // name.
  mgr().OpenWindow("NoScript", true);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "预制上没有挂对应的脚本:NoScript"));
}

TEST_F(WindowMgrTest, TappingOutsideTheContentClosesACloseOnEmptyWindow) {
  mgr().OpenWindow<TestWinD>(false);
  TestWinD* d = TestWinD::Instance();
  ASSERT_NE(d->emptyClose, nullptr);
  // As the first child it lies behind the content, so a tap on the content does not reach it.
  EXPECT_EQ(d->emptyClose->transform()->GetSiblingIndex(), 0);
  auto& input = engine().Service<dg::InputSystem>();
  auto tap = [&](dg::Vector2 p) {
    // Down and Up are both queued before the single step, so one frame handles the whole tap.
    input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, p});
    input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, p});
    Step();
  };
  tap({540, 960});  // on the content
  EXPECT_TRUE(d->hasOpen);
  tap({100, 100});  // beside it
  EXPECT_FALSE(d->hasOpen);
}

TEST_F(WindowMgrTest, TheRootCapsTheFrameRateAtMaxRateOrTheScreensRate) {
  struct Case {
    int maxRate, screen, target;
  };
  // The lower of the two rates wins: 60 on a 144 Hz screen stays 60, and on a 50 Hz screen it
  // becomes 50. A screen rate of 0 sets no limit.
  for (const Case& c : {Case{60, 0, 60}, Case{60, 144, 60}, Case{60, 50, 50}, Case{30, 60, 30}})
    EXPECT_EQ(UIRootTwoD::TargetFrameRate(c.maxRate, c.screen), c.target) << c.maxRate << " " << c.screen;

  // Both rates are global to the application, so they are saved here and put back at the end for
  // the tests that follow.
  const int previousTarget = dg::Application::targetFrameRate(), previousScreen = dg::Application::screenRefreshRate();
  // Cleared first, so that the 50 read below must have been set by the root.
  dg::Application::SetTargetFrameRate(0);
  dg::Application::SetScreenRefreshRate(50);
  UIRootTwoD* root = UIRootTwoD::Instance();  // made by InitCanvas with the template's MaxRate
  EXPECT_EQ(root->MaxRate, 60);
  EXPECT_EQ(dg::Application::targetFrameRate(), 50);
  root->MaxRate = 30;
  // Changing MaxRate has no effect on its own here; InitCanvas applies it, and 30 is below the
  // screen's 50.
  root->InitCanvas();
  EXPECT_EQ(dg::Application::targetFrameRate(), 30);
  dg::Application::SetTargetFrameRate(previousTarget);
  dg::Application::SetScreenRefreshRate(previousScreen);
}

TEST_F(WindowMgrTest, LayersMatchWidthOnTallScreensAndHeightOnWideOnes) {
  struct Case {
    // A match of 0 scales the layer by width and 1 by height, with a blend of both in between.
    float aspect, match;
  };
  // The values follow (aspect - 0.56) * 5, held between 0 and 1: 0.6 gives 0.04 * 5 = 0.2 and 0.75
  // gives 0.19 * 5 = 0.95, while 0.4615 falls below 0 and 1.7778 goes above 1.
  for (const Case& c :
       {Case{0.4615f, 0}, Case{0.5625f, 0.0125f}, Case{0.6f, 0.2f}, Case{0.75f, 0.95f}, Case{1.7778f, 1}}) {
    SCOPED_TRACE(c.aspect);
    EXPECT_NEAR(UIRootTwoD::MatchFor(c.aspect), c.match, 1e-3f);
  }
  // 1440 / 1920 is an aspect of 0.75, so the four layers should come to the 0.95 from the table
  // above.
  engine().Service<dg::UiSystem>().SetScreenSize({1440, 1920});
  UIRootTwoD* root = UIRootTwoD::Instance();
  // One frame lets the layers take over the new screen size.
  Step();
  for (dg::Canvas* canvas : {root->normalCanvas, root->modalCanvas, root->tipCanvas, root->systemCanvas})
    EXPECT_NEAR(canvas->matchWidthOrHeight(), 0.95f, 1e-3f);
}

}  // namespace
