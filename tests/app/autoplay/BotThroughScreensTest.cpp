// The autoplay bot goes from level to level through the screens: it presses Next on the
// game-over window, answers the rating question, and after a loss takes the gift and revives.
#include <gtest/gtest.h>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/LevelFlow.h"
#include "dragon/LevelOverGate.h"
#include "framework/settings/RateMgr.h"
#include "services/ads/MyAdManager.h"
#include "ui/GameOverWindow.h"
#include "ui/ScreensTest.h"

namespace {

class BotThroughScreensTest : public dgtest::ScreensTest {
 protected:
  BotThroughScreensTest() {
    BattleQueries::hasCanUseBasket = nullptr;
    BattleQueries::hasUnlockFullTurret = nullptr;
  }
  LevelFlow* StartBot(int from, int to) {
    AutoplayOptions o;
    o.autoplay = true;
    o.levelFrom = from;
    o.levelTo = to;
    o.levelsGiven = true;
    // As the executable does: start-up is created, then the flow, then the first frame runs.
    LocalSave::SetInt("ROOM_CUR_LEVEL", from);
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    LevelFlow* flow = LevelFlow::Install(o, std::nullopt);
    StepSeconds(0.5f);
    return flow;
  }
  bool RunUntil(LevelFlow* flow, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !flow->finished(); ++i) Step();
    return flow->finished();
  }
};

TEST_F(BotThroughScreensTest, WinsPressNextAndTheSecondWinAnswersTheRating) {
  auto& next = Record(SendType::NextLevel);
  LevelFlow* flow = StartBot(0, 2);
  ASSERT_TRUE(RunUntil(flow, 300));
  EXPECT_EQ(flow->levelsWon(), 3);
  // Each win: the window advances (true), its Next button builds the level (false).
  ASSERT_GE(next.size(), 3u);
  EXPECT_TRUE(next[0].Get<bool>(0));
  EXPECT_FALSE(next[1].Get<bool>(0));
  EXPECT_TRUE(next[2].Get<bool>(0));
  EXPECT_TRUE(RateMgr::Instance().IsRate());
  EXPECT_EQ(CurLevel(), 3);
}

TEST_F(BotThroughScreensTest, TheFirstLossIsRevivedWithTheGiftAndTheLevelGoesOn) {
  auto& relive = Record(SendType::Relive);
  LevelFlow* flow = StartBot(0, 0);
  StepSeconds(3);
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  StepSeconds(2);
  EXPECT_EQ(relive.size(), 1u);
  EXPECT_FALSE(GameOverWindow::IsFirstGameOver());
  EXPECT_EQ(MyAdManager::ADTicketCount(), 0);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
  EXPECT_FALSE(flow->finished());
  EXPECT_TRUE(flow->lines().empty());
}

TEST_F(BotThroughScreensTest, ALaterLossIsDeclinedAndRetried) {
  GameOverWindow::SetIsFirstGameOver(false);
  auto& next = Record(SendType::NextLevel);
  LevelFlow* flow = StartBot(0, 0);
  StepSeconds(3);
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  StepSeconds(0.2f);
  EXPECT_TRUE(IsOpen("GameOverWindow"));
  StepSeconds(3);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
  ASSERT_EQ(next.size(), 1u);
  EXPECT_FALSE(next[0].Get<bool>(0));
  EXPECT_EQ(CurLevel(), 0);
  EXPECT_FALSE(LevelMgr::IsOver);
  EXPECT_FALSE(flow->finished());
}

}  // namespace
