// The main screen (level label, boss look, prop bar, play) and the collection list.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/tables/RefCollect.h"
#include "services/sign/SignMgr.h"
#include "ui/CollectWindow.h"
#include "ui/MainWindow.h"
#include "ui/ScreensTest.h"

namespace {

class MainAndCollectWindowTest : public dgtest::ScreensTest {
 protected:
  MainWindow* home() { return MainWindow::Instance(); }
  CollectWindow* collection() { return CollectWindow::Instance(); }

  // Opens the collection from the main screen, its opening animation played out.
  void OpenCollection() {
    Boot(12);
    ASSERT_TRUE(TapButton(home()->btnCollect));
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen("CollectWindow"));
  }
  static dg::Rect ScreenRect(dg::Transform* t) {
    dg::Vector3 c[4];
    dynamic_cast<dg::RectTransform*>(t)->GetWorldCorners(c);
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
  }
  dg::Transform* viewport() { return collection()->scrollRect->viewport(); }
  // Whether the picture of entry `i` lies wholly inside the visible part of the list.
  bool Shows(size_t i) {
    engine().Service<dg::UiSystem>().Refresh();
    dg::Rect view = ScreenRect(viewport());
    dg::Rect cell = ScreenRect(collection()->viewList[i]->imgIcon->transform());
    return cell.yMin() >= view.yMin() - 0.5f && cell.yMax() <= view.yMax() + 0.5f;
  }
  dg::Vector2 ViewMiddle() {
    dg::Rect view = ScreenRect(viewport());
    return {view.x + view.width / 2, view.y + view.height / 2};
  }
  // A finger pressed at `from`, moved by `dy` pixels in `steps` frames and lifted.
  void Drag(dg::Vector2 from, float dy, int steps) {
    auto& input = engine().Service<dg::InputSystem>();
    input.Push(dg::PointerEvent{dg::PointerPhase::Down, 1, from});
    Step();
    for (int i = 1; i <= steps; ++i) {
      input.Push(dg::PointerEvent{dg::PointerPhase::Move,
                                  1,
                                  {from.x, from.y + dy * static_cast<float>(i) / static_cast<float>(steps)}});
      Step();
    }
    input.Push(dg::PointerEvent{dg::PointerPhase::Up, 1, {from.x, from.y + dy}});
    Step();
  }
};

TEST_F(MainAndCollectWindowTest, BossLevelLabelAndThePropBarAboveTheBanner) {
  Boot(4);
  ASSERT_TRUE(IsOpen("MainWindow"));
  EXPECT_EQ(home()->txtLevel->text(), "LEVEL 5");
  EXPECT_TRUE(home()->lvBgBoss->activeSelf());
  EXPECT_TRUE(home()->lvBgBossImg->activeSelf());
  EXPECT_FALSE(home()->lvBgNormal->activeSelf());
  EXPECT_EQ(home()->propParent->anchoredPosition().y, MainWindow::kBarLift);
  ASSERT_EQ(home()->propBtnViews.size(), 3u);
  // Outside a battle an empty prop reads "+" and offers one.
  EXPECT_EQ(home()->propBtnViews[0]->txtCount->text(), "+");
  LevelMgr::Instance().AddPropUseCount(PropType::Eliminate, 3);
  EXPECT_EQ(home()->propBtnViews[0]->txtCount->text(), "3");
  ASSERT_TRUE(TapButton(home()->propBtnViews[0]->btnUse));
  EXPECT_TRUE(IsOpen("ADRewardsWindow"));
}

TEST_F(MainAndCollectWindowTest, SignInDotAndButton) {
  Boot(2);
  SignMgr::Instance().dayInterval = 1;
  Send::SendMsg(SendType::RefreshBtn);
  EXPECT_TRUE(home()->signTips->activeSelf());
  SignMgr::Instance().dayInterval = 0;
  Send::SendMsg(SendType::RefreshBtn);
  EXPECT_FALSE(home()->signTips->activeSelf());
  ASSERT_TRUE(TapButton(home()->btnSign));
  EXPECT_TRUE(IsOpen("SignWindow"));
}

TEST_F(MainAndCollectWindowTest, PlayStartsTheBattleBehindTheTransitionAndIgnoresASecondTap) {
  Boot(2);
  auto& starts = Record(SendType::StartBattle);
  ASSERT_TRUE(TapButton(home()->btnPlay));
  EXPECT_TRUE(home()->inChangeWindow);
  ASSERT_TRUE(TapButton(home()->btnPlay));
  StepSeconds(1.0f);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  EXPECT_TRUE(IsOpen("BattleWindow"));
  EXPECT_EQ(starts.size(), 1u);
  StepSeconds(1.1f);
  EXPECT_FALSE(home()->inChangeWindow);
}

TEST_F(MainAndCollectWindowTest, CollectionUnlocksByLevelAndHoldsTheBattle) {
  Boot(12);
  ASSERT_TRUE(TapButton(home()->btnCollect));
  ASSERT_TRUE(IsOpen("CollectWindow"));
  EXPECT_FALSE(LevelMgr::DragonCanMove);
  const int rows = static_cast<int>(RefCollect::cacheMap.size());
  ASSERT_EQ(static_cast<int>(collection()->viewList.size()), rows);
  EXPECT_EQ(collection()->txtCollect->text(), "Collected:12/" + std::to_string(rows));
  for (auto& v : collection()->viewList) {
    bool locked = v->refCollect->CollectID > 12;
    EXPECT_EQ(v->lockTr->activeSelf(), locked) << v->refCollect->CollectID;
    EXPECT_EQ(v->txtName->text(), locked ? "?????" : v->refCollect->Name);
    EXPECT_EQ(v->imgIcon->sprite()->name, v->refCollect->IconPath);
  }
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(collection()->btnClose));
  StepSeconds(0.4f);
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  // Past the last row the counter stops at the number of rows, and the entries are reused.
  LevelMgr::Instance().levelInfo->SetCurLevel(rows + 20);
  WindowMgr::Instance().OpenWindow<CollectWindow>(true);
  EXPECT_EQ(collection()->txtCollect->text(), "Collected:" + std::to_string(rows) + "/" + std::to_string(rows));
  EXPECT_EQ(static_cast<int>(collection()->viewList.size()), rows);
  EXPECT_FALSE(collection()->viewList.back()->lockTr->activeSelf());
}

// The list is taller than its window: every picture can be brought into view, by a slow drag,
// a throw that glides on after the finger lifts, or the mouse wheel.
TEST_F(MainAndCollectWindowTest, EveryPictureCanBeScrolledIntoView) {
  OpenCollection();
  ASSERT_GT(collection()->viewList.size(), 12u);
  const size_t last = collection()->viewList.size() - 1;
  ASSERT_TRUE(Shows(0));
  ASSERT_FALSE(Shows(last));

  // Slowly, a short way at a time, so that nothing glides.
  const float viewHeight = ScreenRect(viewport()).height;
  for (int i = 0; i < 20 && !Shows(last); ++i) {
    Drag(ViewMiddle() - dg::Vector2{0, viewHeight / 4}, viewHeight / 2, 30);
    StepSeconds(1);
  }
  EXPECT_TRUE(Shows(last));
  EXPECT_FALSE(Shows(0));
  // Back to the top by dragging down.
  for (int i = 0; i < 20 && !Shows(0); ++i) {
    Drag(ViewMiddle() + dg::Vector2{0, viewHeight / 4}, -viewHeight / 2, 30);
    StepSeconds(1);
  }
  EXPECT_TRUE(Shows(0));

  // A quick throw keeps the list moving after the finger is lifted.
  dg::ScrollRect* scroll = collection()->scrollRect;
  Drag(ViewMiddle() - dg::Vector2{0, viewHeight / 4}, viewHeight / 2, 3);
  const float released = 1 - scroll->verticalNormalizedPosition();
  EXPECT_GT(scroll->velocity(), 0);
  StepSeconds(0.2f);
  EXPECT_GT(1 - scroll->verticalNormalizedPosition(), released);
  StepSeconds(6);
  EXPECT_EQ(scroll->velocity(), 0);

  // The wheel, turned towards the user over the list, walks down to the end and back up.
  scroll->SetVerticalNormalizedPosition(1);
  auto& input = engine().Service<dg::InputSystem>();
  for (int i = 0; i < 60 && !Shows(last); ++i) {
    input.Push(dg::WheelEvent{ViewMiddle(), -1});
    Step();
  }
  EXPECT_TRUE(Shows(last));
  for (int i = 0; i < 60 && !Shows(0); ++i) {
    input.Push(dg::WheelEvent{ViewMiddle(), 1});
    Step();
  }
  EXPECT_TRUE(Shows(0));
}

}  // namespace
