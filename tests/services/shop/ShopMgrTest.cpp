// The shop: table prices, refusals that change nothing, and coins and item reaching the disk
// together even when a listener flushes in between.
#include "services/shop/ShopMgr.h"

#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/tables/RefDataMgr.h"
#include "progression/level/LevelMgr.h"
#include "services/ServicesTest.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"

namespace {

// Buys items through ShopMgr and compares coins, item counts and the store file before and after.
// Boot() loads the tables and then starts the managers that hold the balances, so a purchase runs
// against real rows and stored counts. Gold() and Count() read those balances back from their
// managers, not from the shop's answer. Prices and amounts come from the table row, so the tests
// hold when the table changes.
class ShopMgrTest : public dgtest::ServicesTest {
 protected:
  ShopMgrTest() { Boot(); }
  // The row cache is static and outlives the fixture; clearing it keeps these rows out of later
  // tests.
  ~ShopMgrTest() override { RefShop::cacheMap.clear(); }
  void Boot() {
    RefShop::cacheMap.clear();
    RefDataMgr::Instance().InitBasic();
    MyAdManager::Instance().Init();
    CurrencyMgr::Instance().Init();
    LevelMgr::Instance().Init();
  }
  static double Gold() { return CurrencyMgr::Instance().Gold(); }
  static int Count(RewardType item) {
    if (item == RewardType::ADTicket) return MyAdManager::ADTicketCount();
    // Whatever is not matched here falls through to AtkRange, so a new reward type needs its own
    // branch or its count would be read from the wrong prop.
    const PropType prop = item == RewardType::EliminateProp ? PropType::Eliminate
                          : item == RewardType::ReducerProp ? PropType::Reducer
                          : item == RewardType::SortProp    ? PropType::Sort
                                                            : PropType::AtkRange;
    return LevelMgr::Instance().levelInfo->GetPropUseCount(prop);
  }
};

TEST_F(ShopMgrTest, EveryItemSellsAtItsTablePrice) {
  const RewardType items[] = {RewardType::EliminateProp, RewardType::ReducerProp, RewardType::SortProp,
                              RewardType::AtkRangeProp, RewardType::ADTicket};
  for (RewardType item : items) {
    const RefShop* row = RefShop::ForItem(item);
    ASSERT_NE(row, nullptr) << EnumName(item);
    // Sets exactly the price, so a balance of 0 afterwards proves that the price was taken in full
    // and that an exact balance is enough.
    ASSERT_TRUE(CurrencyMgr::Instance().SetGold(row->Price));
    // Read on each pass instead of assumed to be 0, so the check is on the growth by row->Count.
    const int before = Count(item);
    EXPECT_EQ(ShopMgr::Instance().Buy(item), BuyResult::Bought) << EnumName(item);
    EXPECT_EQ(Gold(), 0) << EnumName(item);
    EXPECT_EQ(Count(item), before + row->Count) << EnumName(item);
  }
}

TEST_F(ShopMgrTest, AShortBalanceIsRefusedWithATipAndChangesNothing) {
  const RefShop* row = RefShop::ForItem(RewardType::EliminateProp);
  ASSERT_NE(row, nullptr);
  // One coin short is the closest refusal to the exact price that the test above accepts.
  ASSERT_TRUE(CurrencyMgr::Instance().SetGold(row->Price - 1));
  int goldChanges = 0;
  // Registered after the balance is set, so the setup itself is not counted.
  Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack(this, "gold", [&](const MsgArgs&) { ++goldChanges; }));
  EXPECT_EQ(ShopMgr::Instance().Buy(*row), BuyResult::ShortOfCoins);
  EXPECT_EQ(Gold(), row->Price - 1);
  EXPECT_EQ(Count(RewardType::EliminateProp), 0);
  EXPECT_EQ(goldChanges, 0);
  EXPECT_TRUE(log.Contains("Shop: EliminateProp costs " + std::to_string(row->Price) + " coins, the balance is " +
                           std::to_string(row->Price - 1)));
}

TEST_F(ShopMgrTest, APropAtItsLimitIsNotSoldForNothing) {
  // Fills the prop to its limit first; with 1000 coins at hand, the full item is then the reason
  // for the refusal, and no coin may be taken.
  LevelMgr::Instance().AddPropUseCount(PropType::Sort, LevelInfo::kMaxPropCount);
  ASSERT_TRUE(CurrencyMgr::Instance().SetGold(1000));
  EXPECT_EQ(ShopMgr::Instance().Buy(RewardType::SortProp), BuyResult::ItemFull);
  EXPECT_EQ(Gold(), 1000);
}

TEST_F(ShopMgrTest, AFlushBetweenTheTwoChangesWritesNeitherUntilBothAreMade) {
  const RefShop* row = RefShop::ForItem(RewardType::ReducerProp);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(CurrencyMgr::Instance().SetGold(500));
  // Writes the 500 to disk, which gives the midway check a known old value to find.
  Step();
  ASSERT_EQ(OnDisk(CurrencyMgr::GOLD), "500");
  // A listener of the coin change flushes the store, as a crash hook would at that moment.
  std::optional<std::string> goldOnDiskMidway;
  // Runs inside Buy(), when the coins have changed but the purchase is not finished. The locals
  // are captured by reference and outlive the calls made here.
  Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack(this, "flush", [&](const MsgArgs&) {
                      // Even an explicit flush must hold the coins back at this point; otherwise a
                      // process killed here would have paid without getting the prop.
                      LocalSave::SaveAll();
                      goldOnDiskMidway = OnDisk(CurrencyMgr::GOLD);
                    }));
  ASSERT_EQ(ShopMgr::Instance().Buy(*row), BuyResult::Bought);
  EXPECT_EQ(goldOnDiskMidway, "500") << "the coins went to disk without the prop";
  Step();
  // After the frame ends both halves are on disk: 500 less the price, and the prop count of the
  // row.
  EXPECT_EQ(OnDisk(CurrencyMgr::GOLD), std::to_string(500 - row->Price));
  EXPECT_EQ(OnDisk(LevelInfo::REDUCER_KEY), std::to_string(row->Count));
}

}  // namespace
