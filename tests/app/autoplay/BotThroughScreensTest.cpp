// The autoplay bot goes from level to level through the screens: it presses Next on the
// game-over window, answers the rating question, and after a loss takes the gift and revives.
#include <gtest/gtest.h>

#include "app/autoplay/BotStart.h"
#include "app/autoplay/LevelFlow.h"
#include "dragon/LevelOverGate.h"
#include "dragon/ZumaBallCtrl.h"
#include "framework/settings/RateMgr.h"
#include "framework/tables/RefShop.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/ScreensTest.h"

namespace {

class BotThroughScreensTest : public dgtest::ScreensTest {
 protected:
  // The battle scene answers for itself here.
  BotThroughScreensTest() { ClearHooks(); }
  LevelFlow* StartBot(int from, int to) {
    LevelFlow* flow = dgtest::InstallBot(from, to);
    StepSeconds(0.5f);
    return flow;
  }
  // A loss after the first one (no gift): the game-over window opens on the decline panel.
  LevelFlow* StartBotAndLoseLater() {
    GameOverWindow::SetIsFirstGameOver(false);
    LevelFlow* flow = StartBot(0, 0);
    StepSeconds(3);
    LevelMgr::IsOver = true;
    LevelOverGate::Open(false);
    StepSeconds(0.2f);
    return flow;
  }
  bool RunUntil(LevelFlow* flow, float seconds) {
    return StepUntil([flow] { return flow->finished(); }, seconds);
  }
};

TEST_F(BotThroughScreensTest, WinsPressNextAndTheSecondWinAnswersTheRating) {
  auto& next = Record(SendType::NextLevel);
  LevelFlow* flow = StartBot(0, 2);
  ASSERT_TRUE(RunUntil(flow, 300));
  EXPECT_EQ(flow->levelsWon(), 3);
  EXPECT_NE(flow->summary().find("3 won at the first try, 0 revives"), std::string::npos) << flow->summary();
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

// A level won after a revive is not a first-try win: its line and the summary say so.
TEST_F(BotThroughScreensTest, ARevivedWinIsCountedAsARevive) {
  LevelFlow* flow = StartBot(0, 0);
  StepSeconds(3);
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  ASSERT_TRUE(RunUntil(flow, 400));
  ASSERT_EQ(flow->lines().size(), 1u);
  EXPECT_NE(flow->lines()[0].find(": won,"), std::string::npos) << flow->lines()[0];
  EXPECT_NE(flow->lines()[0].find(", revives 1"), std::string::npos) << flow->lines()[0];
  EXPECT_NE(flow->summary().find("Autoplay summary: 1 of 1 levels won"), std::string::npos) << flow->summary();
  EXPECT_NE(flow->summary().find("0 won at the first try, 1 revives (levels 0)"), std::string::npos) << flow->summary();
}

TEST_F(BotThroughScreensTest, ALaterLossIsDeclinedAndRetried) {
  auto& next = Record(SendType::NextLevel);
  LevelFlow* flow = StartBotAndLoseLater();
  EXPECT_TRUE(IsOpen("GameOverWindow"));
  StepSeconds(3);
  EXPECT_FALSE(IsOpen("GameOverWindow"));
  ASSERT_EQ(next.size(), 1u);
  EXPECT_FALSE(next[0].Get<bool>(0));
  EXPECT_EQ(CurLevel(), 0);
  EXPECT_FALSE(LevelMgr::IsOver);
  EXPECT_FALSE(flow->finished());
}

// The flow hears of a level's end through the game's own receiver; once it is gone, the end of
// a level still reaches the game-over window.
TEST_F(BotThroughScreensTest, AfterTheFlowIsGoneTheEndOfALevelStillOpensTheGameOverWindow) {
  LevelFlow* flow = StartBot(0, 0);
  dg::GameObject::Destroy(flow->gameObject());
  StepSeconds(3);
  GameOverWindow::SetIsFirstGameOver(false);
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  StepSeconds(0.2f);
  EXPECT_TRUE(IsOpen("GameOverWindow"));
}

// Level 44 puts a basket under the battle's prop bar; the bot must not press the bar instead.
TEST_F(BotThroughScreensTest, BasketsUnderTheBattleControlsAreNotTappedThroughThem) {
  LevelFlow* flow = StartBot(44, 44);
  int controlClicks = 0;
  std::vector<dg::Button*> controls;
  ASSERT_NE(BattleWindow::Instance(), nullptr);
  BattleWindow::Instance()->gameObject()->GetComponentsInChildren(controls, true);
  for (dg::Button* b : controls) b->AddListener([&controlClicks] { ++controlClicks; });
  ASSERT_TRUE(RunUntil(flow, 400));
  EXPECT_EQ(controlClicks, 0);
  EXPECT_EQ(flow->levelsWon(), 1);
  EXPECT_EQ(flow->exitCode(), 0);
}

TEST_F(BotThroughScreensTest, APropBallOpensItsOfferAndTheBotClosesItWithoutATicket) {
  LevelFlow* flow = StartBot(0, 0);
  ASSERT_EQ(MyAdManager::ADTicketCount(), 0);
  auto& used = Record(SendType::UseProp);
  ASSERT_TRUE(ZumaBallCtrl::PropOfferHook);
  ZumaBallCtrl::PropOfferHook(PropType::Sort);
  StepSeconds(0.2f);
  EXPECT_TRUE(IsOpen("ADRewardsWindow"));
  EXPECT_FALSE(LevelMgr::DragonCanMove);
  StepSeconds(3);
  EXPECT_FALSE(IsOpen("ADRewardsWindow"));
  EXPECT_TRUE(LevelMgr::DragonCanMove);
  EXPECT_TRUE(used.empty());
  EXPECT_FALSE(flow->finished());
}

TEST_F(BotThroughScreensTest, WithATicketTheBotTakesTheOfferedProp) {
  StartBot(0, 0);
  MyAdManager::SetADTicketCount(1);
  auto& used = Record(SendType::UseProp);
  ZumaBallCtrl::PropOfferHook(PropType::Reducer);
  StepSeconds(3);
  EXPECT_FALSE(IsOpen("ADRewardsWindow"));
  EXPECT_EQ(MyAdManager::ADTicketCount(), 0);
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].Get<PropType>(0), PropType::Reducer);
}

TEST_F(BotThroughScreensTest, AButtonThatNeverBecomesPressableLosesTheLevelAndFailsTheRun) {
  LevelFlow* flow = StartBotAndLoseLater();
  ASSERT_TRUE(IsOpen("GameOverWindow"));
  GameOverWindow::Instance()->btnCloseBg->gameObject()->SetActive(false);
  ASSERT_TRUE(RunUntil(flow, 2 + LevelFlow::kPressTimeoutFrames / 60.0f));
  EXPECT_EQ(flow->exitCode(), 1);
  ASSERT_EQ(flow->lines().size(), 1u);
  EXPECT_NE(flow->lines()[0].find("Level 0 "), std::string::npos) << flow->lines()[0];
  EXPECT_NE(flow->lines()[0].find(": lost"), std::string::npos) << flow->lines()[0];
}

// After a revive, with no ticket but the coins, the bot buys the offered prop; an Eliminate
// then waits for a tapped box, which the bot gives it, and the level goes on to its end.
class BotBuysPropTest : public BotThroughScreensTest, public ::testing::WithParamInterface<PropType> {};

TEST_P(BotBuysPropTest, AfterARevivePropsBoughtWithCoinsAreUsedAndTheLevelEnds) {
  const PropType prop = GetParam();
  LevelFlow* flow = StartBot(6, 6);
  StepSeconds(3);
  LevelMgr::IsOver = true;
  LevelOverGate::Open(false);
  StepSeconds(2);
  ASSERT_EQ(MyAdManager::ADTicketCount(), 0);
  ASSERT_FALSE(LevelMgr::IsOver);
  auto& used = Record(SendType::UseProp);
  CurrencyMgr::Instance().SetGold(RefShop::ForItem(ADRewardsWindow::ShopItemOf(prop))->Price);
  ZumaBallCtrl::PropOfferHook(prop);
  StepSeconds(3);
  EXPECT_FALSE(IsOpen("ADRewardsWindow"));
  ASSERT_FALSE(used.empty());
  EXPECT_EQ(used[0].Get<PropType>(0), prop);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0);
  ASSERT_TRUE(RunUntil(flow, 400));
  EXPECT_EQ(flow->levelsWon(), 1) << flow->summary();
  EXPECT_EQ(flow->exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachProp, BotBuysPropTest,
                         ::testing::Values(PropType::Eliminate, PropType::Sort, PropType::AtkRange, PropType::Reducer),
                         [](const ::testing::TestParamInfo<PropType>& param) {
                           return "Prop" + std::to_string(static_cast<int>(param.param));
                         });

}  // namespace
