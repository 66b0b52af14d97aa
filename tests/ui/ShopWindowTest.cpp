// The coins on screen and the shop: the main screen's balance counts to each change, opens the
// shop, whose rows sell at table prices; the prop offer takes coins.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "framework/tables/RefShop.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/shop/ShopMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/MainWindow.h"
#include "ui/RewardFlights.h"
#include "ui/ScreensTest.h"
#include "ui/ShopWindow.h"
#include "ui/sign/SignWindow.h"

namespace {

// Drives the main screen, the shop and the prop offer by simulated taps and stepped time, then
// compares the text on screen with the balance in CurrencyMgr and the stock in levelInfo. Each
// test boots the screens first and opens its window before touching it, since the accessors read
// the window instances at the moment of the call. The balance changes at once while the displayed
// number follows in a tween, so a test steps past the tween before it reads the text. A booted
// player holds 50 coins, which the expected sums build on.
class ShopWindowTest : public dgtest::ScreensTest {
 protected:
  MainWindow* home() { return MainWindow::Instance(); }
  ShopWindow* shop() { return ShopWindow::Instance(); }
  ADRewardsWindow* offer() { return ADRewardsWindow::Instance(); }
  // Reads the price from the shop's own table, so the expected sums follow a change of price
  // there. The item must have an entry, because the result is dereferenced.
  static int Price(RewardType item) { return RefShop::ForItem(item)->Price; }
  void OpenShop() {
    // A failed ASSERT returns from this helper only; the calling test runs on.
    ASSERT_TRUE(TapButton(home()->btnGold));
    StepSeconds(0.4f);
    ASSERT_TRUE(IsOpen("ShopWindow"));
  }
  std::string HomeGold() { return home()->gold.text()->text(); }
};

TEST_F(ShopWindowTest, TheBalanceCountsToANewValueInAShortTween) {
  Boot(3);
  EXPECT_EQ(HomeGold(), "50");
  ASSERT_TRUE(CurrencyMgr::Instance().AddCoin(100));
  // Half the tween's length, so the shown value must lie strictly between the old 50 and the new
  // 150.
  StepSeconds(CoinCounterView::kCountSeconds / 2);
  const double midway = home()->gold.shown();
  EXPECT_GT(midway, 50);
  EXPECT_LT(midway, 150);
  // One and a half tween lengths have now passed in total, which puts the count at its end.
  StepSeconds(CoinCounterView::kCountSeconds);
  EXPECT_EQ(HomeGold(), "150");
}

TEST_F(ShopWindowTest, TheSignInWindowCountsUpTheCoinsOfAClaim) {
  Boot(3);
  SignWindow::Open();
  StepSeconds(0.5f);
  SignWindow* sign = SignWindow::Instance();
  ASSERT_NE(sign, nullptr);
  ASSERT_NE(sign->gold.text(), nullptr);
  EXPECT_EQ(sign->gold.text()->text(), "50");
  ASSERT_TRUE(TapButton(sign->btnGet));  // day 1: 100 coins, counted once they have flown in
  ASSERT_TRUE(StepUntil([] { return RewardFlights::Instance().activeCount() == 0; }, 3));
  // The count begins when the coins have landed, so its whole length is waited for after the
  // flights, with 0.1 s to spare.
  StepSeconds(CoinCounterView::kCountSeconds + 0.1f);
  EXPECT_EQ(sign->gold.text()->text(), "150");
}

TEST_F(ShopWindowTest, EveryRowBuysItsItemAtItsPriceAndTheBalanceFollows) {
  Boot(3);
  ASSERT_TRUE(CurrencyMgr::Instance().SetGold(1000));
  OpenShop();
  ASSERT_EQ(shop()->rows.size(), RefShop::cacheMap.size());
  // Follows the expected balance purchase by purchase, so a wrong price fails at its own row and
  // the message names the item.
  double gold = 1000;
  for (RewardType item : {RewardType::EliminateProp, RewardType::ReducerProp, RewardType::SortProp,
                          RewardType::AtkRangeProp, RewardType::ADTicket}) {
    const ShopWindow::Row* row = shop()->RowOf(item);
    ASSERT_NE(row, nullptr) << EnumName(item);
    ASSERT_TRUE(TapButton(row->btnBuy)) << EnumName(item);
    gold -= Price(item);
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), gold) << EnumName(item);
  }
  EXPECT_EQ(MyAdManager::ADTicketCount(), 1);
  for (PropType prop : {PropType::Eliminate, PropType::Reducer, PropType::Sort, PropType::AtkRange})
    EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(prop), 1);
  // The label still counts down from the purchases here; the text equals the balance only after
  // the tween.
  StepSeconds(CoinCounterView::kCountSeconds + 0.1f);
  EXPECT_EQ(shop()->gold.text()->text(), CurrencyMgr::FormatGold(gold));
}

TEST_F(ShopWindowTest, ShortOfCoinsTheShopSaysSoAndTakesNothing) {
  Boot(3);
  // One coin below the price is the largest balance that must still be refused.
  ASSERT_TRUE(CurrencyMgr::Instance().SetGold(Price(RewardType::EliminateProp) - 1));
  OpenShop();
  ASSERT_TRUE(TapButton(shop()->RowOf(RewardType::EliminateProp)->btnBuy));
  EXPECT_EQ(TipText(), ShopMgr::kShortTip);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), Price(RewardType::EliminateProp) - 1);
  EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(PropType::Eliminate), 0);
}

TEST_F(ShopWindowTest, InABattleTheOfferTakesCoinsAndUsesThePropAtOnce) {
  Boot(0);
  // Recording starts before the tap, and the reference lets the list be read after the message has
  // been sent.
  auto& used = Record(SendType::UseProp);
  ADRewardsWindow::OpenWindow(false, PropType::Sort, -1);
  StepSeconds(0.4f);
  EXPECT_EQ(offer()->txtCoinPrice->text(), std::to_string(Price(RewardType::SortProp)));
  ASSERT_TRUE(TapButton(offer()->btnCoin));
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].Get<PropType>(0), PropType::Sort);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50 - Price(RewardType::SortProp));
  // The bought prop goes straight into use, so the stock stays at 0 although the coins are gone.
  EXPECT_EQ(LevelMgr::Instance().levelInfo->GetPropUseCount(PropType::Sort), 0);
}

TEST_F(ShopWindowTest, TheOfferWithoutTicketsButWithCoinsOpensTheShop) {
  Boot(0);
  ASSERT_EQ(MyAdManager::ADTicketCount(), 0);
  ADRewardsWindow::OpenWindow(false, PropType::AtkRange, -1);
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(offer()->btnTicket));
  StepSeconds(0.4f);
  EXPECT_TRUE(IsOpen("ShopWindow"));
  // Being led to the shop costs nothing by itself.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50);
}

TEST_F(ShopWindowTest, TheOfferOfATurretSlotHasNoCoinPrice) {
  Boot(0);
  ADRewardsWindow::OpenWindow(false, PropType::UnlockTurret, 2);
  StepSeconds(0.4f);
  EXPECT_FALSE(offer()->btnCoin->gameObject()->activeSelf());
}

}  // namespace
