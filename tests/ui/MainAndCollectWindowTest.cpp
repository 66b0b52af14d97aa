// The main screen (level label, boss look, prop bar, play) and the collection list.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

}  // namespace
