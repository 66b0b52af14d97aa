// Won rewards fly to their counters (the sign-in coin pill, the ticket counter, the prop
// buttons), which hold them back while they fly and show them once they land.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/tables/RefSign.h"
#include "services/currency/CurrencyMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleScreensTest.h"
#include "ui/MainWindow.h"
#include "ui/PlayerProgress.h"
#include "ui/RewardFlights.h"
#include "ui/sign/SignWindow.h"

namespace {

// The text of a prop's badge on a screen's prop bar.
std::string Badge(const std::vector<std::unique_ptr<PropBtnView>>& views, PropType prop) {
  for (const auto& v : views)
    if (v->propType == prop) return v->txtCount->text();
  // A missing button gives a text that no test expects, so the comparison fails with a readable
  // message.
  return "?";
}

// Holds the landing check shared by the sign-in, chest and offer tests, on the main screen as well
// as in a battle.
class RewardFlightTest : public dgtest::BattleScreensTest {
 protected:
  MainWindow& home() { return *MainWindow::Instance(); }
  // Checks that a reward is on its way with `counter` still showing `before`, then that once
  // every icon has landed it shows `after`.
  void ExpectCountsUpOnLanding(const std::function<std::string()>& counter, const std::string& before,
                               const std::string& after) {
    // Has to be called while icons are still in the air. Without this check, a reward that never
    // flew would go unnoticed until the final text.
    EXPECT_GT(RewardFlights::Instance().activeCount(), 0);
    EXPECT_EQ(counter(), before);
    // Halfway through the flight the old text must still stand.
    StepSeconds(RewardFlights::kFlySeconds / 2);
    EXPECT_EQ(counter(), before) << "the counter showed the reward before it landed";
    ASSERT_TRUE(StepUntil([] { return RewardFlights::Instance().activeCount() == 0; }, 3));
    // The coin pill runs its number up after the landing, so the final text is read only when that
    // time has passed.
    StepSeconds(CoinCounterView::kCountSeconds + 0.1f);
    EXPECT_EQ(counter(), after);
    // Nothing may stay held back once the icons are down. The loop goes by enum number and stops
    // at AtkRangeProp, so a reward type added after it would not be checked.
    for (int i = 0; i <= static_cast<int>(RewardType::AtkRangeProp); ++i)
      EXPECT_EQ(RewardFlights::Instance().Pending(static_cast<RewardType>(i)), 0) << i;
  }
};

struct SignCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  RewardType item;
  int number;
  // Texts as the player sees them, not amounts: a prop the player has none of shows a plus sign.
  const char* before;
  const char* after;
};

// The fixture is a plain one, so the parameter interface is added beside it.
class SignRewardFlightTest : public RewardFlightTest, public ::testing::WithParamInterface<SignCase> {};

TEST_P(SignRewardFlightTest, ADayClaimedFliesFromItsTileToItsCounter) {
  const SignCase c = GetParam();
  Boot(3);
  // The reward is replaced before the window opens, so that the day's tile is built with the item
  // under test.
  RefSign::cacheMap[1].RewardList = {{c.item, c.number}};
  ASSERT_TRUE(TapButton(home().btnSign));
  StepSeconds(0.5f);
  SignWindow& sign = *SignWindow::Instance();
  // Reads the label anew on each call. Coins are shown on the sign-in window itself, tickets and
  // props on the main screen behind it.
  const std::function<std::string()> counter = [&]() -> std::string {
    switch (c.item) {
      case RewardType::Coin: return sign.gold.text()->text();
      case RewardType::ADTicket: return home().txtADTicket->text();
      default: return Badge(home().propBtnViews, PropType::Sort);
    }
  };
  ASSERT_TRUE(TapButton(sign.btnGet));
  EXPECT_EQ(TipText(), "Sign in Successful!");
  ExpectCountsUpOnLanding(counter, c.before, c.after);
}

// The after text is the before text plus the reward: 50 coins and 100 more give 150, while the
// sort prop goes from a plus sign to 3.
INSTANTIATE_TEST_SUITE_P(Rewards, SignRewardFlightTest,
                         ::testing::Values(SignCase{"CoinsToTheCoinPill", RewardType::Coin, 100, "50", "150"},
                                           SignCase{"TicketsToTheTicketCounter", RewardType::ADTicket, 2, "0", "2"},
                                           SignCase{"PropsToTheirButton", RewardType::SortProp, 3, "+", "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RewardFlightTest, TheChestFliesItsPropsToTheBattlesPropBar) {
  Enter(1);
  LevelMgr::SetChestTime(LevelMgr::ChestOpenTime);
  // Adds the difference to reach exactly one: a player with none gets 1, a player with three gets
  // -2.
  LevelMgr::Instance().levelInfo->ADDPropUseCount(PropType::Sort, 1 - PlayerProgress::PropCount(PropType::Sort));
  ADRewardsWindow::OpenWindow(true, PropType::None, -1);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(ADRewardsWindow::Instance()->btnChest));
  const int sorts = 1 + LevelMgr::kChestSort;
  // Stepping stops on the frame where the count is first seen to be paid, so the icons are still
  // flying when the badge is checked.
  ASSERT_TRUE(StepUntil([&] { return PlayerProgress::PropCount(PropType::Sort) == sorts; }, 3));
  ExpectCountsUpOnLanding([this] { return Badge(hud().propBtnViews, PropType::Sort); }, "1", std::to_string(sorts));
  // Needs no wait of its own, because the check above has already waited for every flight to land.
  EXPECT_EQ(Badge(hud().propBtnViews, PropType::AtkRange), std::to_string(LevelMgr::kChestAtkRange));
}

TEST_F(RewardFlightTest, AnOfferOnTheMainScreenFliesItsPropToItsButton) {
  Boot(3);
  PropBtnView* sortBtn = nullptr;
  for (auto& v : home().propBtnViews)
    if (v->propType == PropType::Sort) sortBtn = v.get();
  // The button stays owned by the window's list; this pointer only borrows it and must be found
  // before it is used.
  ASSERT_NE(sortBtn, nullptr);
  // With none of the prop in hand, its button opens the offer.
  ASSERT_TRUE(TapButton(sortBtn->btnUse));
  StepSeconds(0.4f);
  ASSERT_TRUE(IsOpen("ADRewardsWindow"));
  ASSERT_TRUE(TapButton(ADRewardsWindow::Instance()->btnAD));
  // The stored count rises first and the badge follows on landing, which is the gap this test
  // looks at.
  ASSERT_TRUE(StepUntil([] { return PlayerProgress::PropCount(PropType::Sort) == 1; }, 3));
  ExpectCountsUpOnLanding([sortBtn] { return sortBtn->txtCount->text(); }, "+", "1");
}

}  // namespace
