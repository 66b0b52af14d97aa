// Coins: the default balance, rounding in the store, the change message, refusals, restarts.
#include "services/currency/CurrencyMgr.h"

#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "services/ServicesTest.h"

namespace {

// Checks the coin balance in its three places: the double in memory, the rounded text in the store
// and the file on disk. The fixture collects each GoldChange message as a pair of change and new
// balance, so a test can also prove that a refused change told nobody. Tests call Init()
// themselves, because some must prepare the store first.
class CurrencyMgrTest : public dgtest::ServicesTest {
 protected:
  CurrencyMgrTest() {
    Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack(this, "gold", [this](const MsgArgs& a) {
                        changes.emplace_back(a.Get<double>(0), a.Get<double>(1));
                      }));
  }
  CurrencyMgr& coins() { return CurrencyMgr::Instance(); }
  std::vector<std::pair<double, double>> changes;
};

TEST_F(CurrencyMgrTest, FreshInstallHasFiftyAndStoresNothing) {
  coins().Init();
  EXPECT_EQ(coins().Gold(), 50);
  EXPECT_FALSE(LocalSave::HasKey(CurrencyMgr::GOLD));
}

TEST_F(CurrencyMgrTest, FractionsStayInMemoryAndTheStoreKeepsTheRoundedText) {
  coins().Init();
  ASSERT_TRUE(coins().AddCoin(2.5));
  EXPECT_EQ(coins().Gold(), 52.5);
  // 52.5 is stored as "53", while memory keeps the half until the restart below reads the rounded
  // text back.
  EXPECT_EQ(LocalSave::GetString(CurrencyMgr::GOLD, ""), "53");
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], std::make_pair(2.5, 52.5));
  Step();  // the end of the frame writes the store file
  EXPECT_EQ(OnDisk(CurrencyMgr::GOLD), "53");
  Restart();
  coins().Init();
  EXPECT_EQ(coins().Gold(), 53);
}

TEST_F(CurrencyMgrTest, HalvesRoundAwayFromZero) {
  // 2.5 is the telling case: rounding halves to even would give "2". 1e15 checks that large
  // balances are written in full digits, without an exponent.
  const std::pair<double, const char*> cases[] = {{0.5, "1"},  {1.5, "2"}, {2.5, "3"},
                                                  {2.49, "2"}, {0, "0"},   {1e15, "1000000000000000"}};
  for (auto [value, text] : cases) EXPECT_EQ(CurrencyMgr::FormatGold(value), text) << value;
}

TEST_F(CurrencyMgrTest, ChangesBelowZeroOrBeyondTheCapAreRefusedWhole) {
  coins().Init();
  EXPECT_FALSE(coins().MinusCoin(60));
  // The balance is already 50, so adding the full cap goes past it; the change is refused and not
  // clamped.
  EXPECT_FALSE(coins().AddCoin(CurrencyMgr::kMaxGold));
  // NaN compares false with everything, so a plain range check could let it through.
  EXPECT_FALSE(coins().AddCoin(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(coins().SetGold(std::numeric_limits<double>::infinity()));
  EXPECT_EQ(coins().Gold(), 50);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(LocalSave::HasKey(CurrencyMgr::GOLD));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Gold change refused"));
  // Exactly the whole balance may be spent; 0 is a valid result.
  EXPECT_TRUE(coins().MinusCoin(50));
  EXPECT_EQ(coins().Gold(), 0);
}

TEST_F(CurrencyMgrTest, ADamagedBalanceIsKeptAsideAndTheGameStarts) {
  LocalSave::SetString(CurrencyMgr::GOLD, "lots");
  coins().Init();
  EXPECT_EQ(coins().Gold(), 50);
  // The unreadable text moves to a key of its own, so starting with 50 coins does not destroy it.
  EXPECT_EQ(LocalSave::GetString("Gold.corrupt", ""), "lots");
}

}  // namespace
