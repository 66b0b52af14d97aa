// The shop table: the shipped rows, and bad rows refused with their line.
#include "framework/tables/D2TableMgr.h"
#include "framework/tables/RefDataMgr.h"
#include "framework/tables/RefShop.h"
#include "support/GameTest.h"

namespace {

// The shipped table is kept in a static map that outlives the test, so it is emptied afterwards.
class ShopTableTest : public dgtest::GameTest {
 protected:
  ~ShopTableTest() override { RefShop::cacheMap.clear(); }
  static std::map<int, RefShop> Load(const std::string& rows) {
    std::map<int, RefShop> table;
    D2TableMgr::LoadByTable(table,
                            D2TableMgr::LoadTableByText("shop", "prices\nShopID\tItem\tCount\tPrice\n" + rows, 2, 3));
    return table;
  }
};

TEST_F(ShopTableTest, TheShippedTableSellsEveryPropAndTickets) {
  // Makes sure the rows checked below come from this load and not from an earlier one.
  RefShop::cacheMap.clear();
  RefDataMgr::Instance().InitBasic();
  for (RewardType item : {RewardType::EliminateProp, RewardType::ReducerProp, RewardType::SortProp,
                          RewardType::AtkRangeProp, RewardType::ADTicket}) {
    const RefShop* row = RefShop::ForItem(item);
    ASSERT_NE(row, nullptr) << EnumName(item);
    EXPECT_GT(row->Price, 0);
    EXPECT_GT(row->Count, 0);
  }
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);
}

TEST_F(ShopTableTest, ABadRowIsRefusedWithItsLine) {
  struct Case {
    const char* row;
    const char* reason;
  };
  const Case cases[] = {
      {"2\tCoin\t1\t10", "Item \"Coin\" is not a prop or ADTicket"},
      {"2\tGem\t1\t10", "Item \"Gem\" is not a prop or ADTicket"},
      {"2\tSortProp\t1\t0", "Price \"0\" is not a whole number above 0"},
      {"2\tSortProp\t1\t-5", "Price \"-5\" is not a whole number above 0"},
      {"2\tSortProp\t1\t", "Price \"\" is not a whole number above 0"},
      {"2\tSortProp\ttwo\t10", "Count \"two\" is not a whole number above 0"},
  };
  for (const Case& c : cases) {
    log.Clear();
    auto table = Load(std::string("1\tsortprop\t2\t30\n") + c.row + "\n");
    // Only the bad row is dropped; the table and its good row remain usable.
    ASSERT_EQ(table.size(), 1u) << c.row;
    EXPECT_EQ(table[1].Item, RewardType::SortProp);
    EXPECT_EQ(table[1].Count, 2);
    EXPECT_EQ(table[1].Price, 30);
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, c.reason)) << c.row;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "shop表第4行")) << c.row;
  }
}

}  // namespace
