// Reference tables: the tab-separated parser, the column readers and their error texts, the
// records of this game, and the shipped tables.
#include "engine/assets/AssetDb.h"
#include "framework/settings/LanguageMgr.h"
#include "framework/tables/D2TableMgr.h"
#include "framework/tables/RefCollect.h"
#include "framework/tables/RefDataMgr.h"
#include "framework/tables/RefLanguage.h"
#include "framework/tables/RefSign.h"
#include "support/GameTest.h"

namespace {

// Checks how tab-separated text becomes typed records, and how those records are looked up
// afterwards. Load hands a text to the parser and gets back a map of records by key, while errors
// go to the log that the fixture captures. The later tests call RefDataMgr or assign the static
// cacheMap themselves, then read through GetRef or GetValue. These maps outlive a test, so the
// fixture clears them both before and after it.
class TableTest : public dgtest::GameTest {
 protected:
  TableTest() { Clear(); }
  ~TableTest() override { Clear(); }
  static void Clear() {
    RefCollect::cacheMap.clear();
    RefSign::cacheMap.clear();
    RefLanguage::cacheMap.clear();
  }
  template <class TKey, class TValue>
  static std::map<TKey, TValue> Load(const char* name, const std::string& text) {
    std::map<TKey, TValue> table;
    D2TableMgr::LoadByTable(table, D2TableMgr::LoadTableByText(name, text, 2, 3));
    return table;
  }
};

TEST_F(TableTest, RowsBecomeRecordsWithTrimmedCells) {
  auto table = Load<int, RefCollect>("collect",
                                     "any text at all\n"
                                     "CollectID\t Name \tIconPath\r\n"
                                     "1\tFirst\tcollect_1\n"
                                     "\n"
                                     "   \t  \r\n"
                                     "2\t Second one \tcollect_2\r\n"
                                     "3\tShort\n");
  // The size is asserted before the lookups, because operator[] on a std::map adds a default
  // record for a missing key and would hide a lost row.
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1].CollectID, 1);
  EXPECT_EQ(table[1].Name, "First");
  EXPECT_EQ(table[1].IconPath, "collect_1");
  EXPECT_EQ(table[2].Name, "Second one");
  EXPECT_EQ(table[2].IconPath, "collect_2") << "the carriage return is trimmed";
  EXPECT_EQ(table[2].line, 6) << "blank lines still count";
  // The row ends after two cells, so the missing third one reads as empty and the record is kept.
  EXPECT_EQ(table[3].IconPath, "");
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);
}

TEST_F(TableTest, SignRewardsPairUpWhateverTheirCase) {
  auto table = Load<int, RefSign>("sign",
                                  "days\nDay\tRewardType\tRewardNum\n"
                                  "1\tCoin,adticket\t100,1\n"
                                  "2\tCoin,SortProp\t100\n"
                                  "3\t\t\n");
  ASSERT_EQ(table.size(), 3u);
  // Types and numbers are paired by position: "Coin,adticket" with "100,1" gives 100 coins and 1
  // ticket, although adticket is written in small letters.
  EXPECT_EQ(table[1].RewardList,
            (std::vector<std::pair<RewardType, int>>{{RewardType::Coin, 100}, {RewardType::ADTicket, 1}}));
  // Two types against one number cannot be paired. The whole list is dropped, even the Coin that
  // has a number, but the record itself stays in the table.
  EXPECT_TRUE(table[2].RewardList.empty());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "error RefSign: Day 2 Rewards cannot be matched"));
  EXPECT_TRUE(table[3].RewardList.empty());
}

TEST_F(TableTest, ParserErrorsAreLoggedAndTheRowsLeftOut) {
  struct Case {
    const char* what;
    std::string text;
    const char* logged;
    size_t rows;
  } cases[] = {
      {"duplicate key", "h\nCollectID\tName\n1\tA\n1\tB\n2\tC\n", "行的键 \"1\" 与第3行重复", 2},
      {"no column line", "only a description\n", "ParseTable fieldCnt <= 0, name:collect", 0},
      {"rows before columns", "h\n\n1\tA\n", "ParseTable fieldCnt null(fieldLine: 2), name: collect", 0},
      {"row with one cell", "h\nCollectID\tName\n1\tA\nlonely\n", "这是一个空行,表:collect , 行:4", 1},
      {"key not a number", "h\nCollectID\tName\n1\tA\nx\tB\n3\tC\n", "collect表第4行解析错误", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a message logged by an earlier case could satisfy the check of a later one.
    log.Clear();
    auto table = Load<int, RefCollect>("collect", c.text);
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, c.logged));
    EXPECT_EQ(table.size(), c.rows);
  }
  // The first of two rows with one key wins.
  auto table = Load<int, RefCollect>("collect", cases[0].text);
  EXPECT_EQ(table[1].Name, "A");
}

TEST_F(TableTest, AnUnknownRewardEndsTheTable) {
  auto table = Load<int, RefSign>("sign", "h\nDay\tRewardType\tRewardNum\n1\tCoin\t5\n2\tGems\t5\n3\tCoin\t5\n");
  EXPECT_EQ(table.size(), 1u);
  // Two messages belong to this one fault: the first gives the reason, the second the table and
  // the line.
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "RewardType \"Gems\" does not exist"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "sign表第4行解析错误 字段填写错误或是枚举不存在或是存在空行"));
}

// A record with one column of each kind, to exercise the readers.
class RefProbe : public RefBase {
 public:
  // The four single values start out different from what an empty cell must give (0, 0, false and
  // Coin), so a reader that left its field untouched would fail the test.
  int i = -1;
  float f = -1;
  bool b = true;
  RewardType e = RewardType::SortProp;
  std::vector<int> list;
  std::string GetFirstKeyName() const override { return "Id"; }
  void LoadByLine(const std::map<std::string, std::string>& v, int l) override {
    // Must come first: the readers below are given just a column name, so they depend on the row
    // that the base class receives here.
    RefBase::LoadByLine(v, l);
    i = GetInt("I");
    f = GetFloat("F");
    b = GetBool("B");
    e = GetEnum<RewardType>("E", &ParseRewardType);
    list = GetList<int>("L");
  }
};

TEST_F(TableTest, ColumnReadersGiveDefaultsForEmptyAndBadCells) {
  // Id 1 has valid cells, id 2 empty ones and id 3 one bad cell of each kind. "2.5x" must not pass
  // as 2.5, and "yes" is not a bool, whereas TRUE and sortprop show that case does not matter.
  auto table = Load<int, RefProbe>("probe",
                                   "h\nId\tI\tF\tB\tE\tL\n"
                                   "1\t-4\t2.5\tTRUE\tsortprop\t1,2\n"
                                   "2\t\t\t\t\t\n"
                                   "3\tfour\t2.5x\tyes\tGems\t1,x,3\n");
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(table[1].i, -4);
  EXPECT_FLOAT_EQ(table[1].f, 2.5f);
  EXPECT_TRUE(table[1].b);
  EXPECT_EQ(table[1].e, RewardType::SortProp);
  EXPECT_EQ(table[1].list, (std::vector<int>{1, 2}));
  // An empty cell and a bad one end in the same defaults; what tells them apart is the error
  // logged for the bad one.
  for (int id : {2, 3}) {
    EXPECT_EQ(table[id].i, 0);
    EXPECT_FLOAT_EQ(table[id].f, 0);
    EXPECT_FALSE(table[id].b);
    EXPECT_EQ(table[id].e, RewardType::Coin);
  }
  EXPECT_TRUE(table[2].list.empty());
  // Just the bad element is left out of a list: "1,x,3" gives 1 and 3.
  EXPECT_EQ(table[3].list, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "表\"probe\"：第5行第I列数据填写错误: \"four\" is not an integer"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "表\"probe\"：第5行第F列数据填写错误"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "表\"probe\"：第5行第B列数据填写错误"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "表\"probe\"：第5行第E列数据填写错误"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "表\"probe\"：第5行第L列数据填写错误: \"x\""));
}

TEST_F(TableTest, TheShippedTablesLoadAtStartUp) {
  RefDataMgr::Instance().InitBasic();
  // This has to come before the failed lookups at the end of the test, which log errors
  // themselves.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);
  EXPECT_TRUE(log.Contains("LoadTable:<collect> start ..."));
  EXPECT_TRUE(log.Contains("LoadTable:<collect> end !!! cnt:35"));
  EXPECT_TRUE(log.Contains("LoadTable:<sign> start ..."));
  EXPECT_TRUE(log.Contains("LoadTable:<sign> end !!! cnt:7"));
  // With 35 records counted above, finding ids 1 to 35 also proves that the ids have no gaps.
  for (int id = 1; id <= 35; ++id) {
    const RefCollect* c = RefCollect::GetRef(id);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_FALSE(c->Name.empty());
    EXPECT_EQ(c->IconPath, "collect_" + std::to_string(id));
  }
  // A tile shows one reward: one a day, each day worth more than the one before (a ticket or
  // a prop counts as 200 coins).
  auto worth = [](const RefSign* s) {
    // front() needs a list that is not empty. The loop below asserts a size of 1 for a day before
    // its worth is taken, and the day before passed the same check one round earlier.
    const auto [type, num] = s->RewardList.front();
    EXPECT_GT(num, 0);
    return type == RewardType::Coin ? num : 200 * num;
  };
  for (int day = 1; day <= 7; ++day) {
    const RefSign* s = RefSign::GetRef(day);
    ASSERT_NE(s, nullptr) << day;
    ASSERT_EQ(s->RewardList.size(), 1u) << day;
    EXPECT_NE(s->RewardList.front().first, RewardType::DragonCoin) << day;  // grants nothing
    if (day > 1) {
      EXPECT_GT(worth(s), worth(RefSign::GetRef(day - 1))) << day;
    }
  }
  // One past the last day: a key that is not in the table gives null and an error naming the
  // record type and the key.
  EXPECT_EQ(RefSign::GetRef(8), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "error RefSign key:8"));
  EXPECT_EQ(RefCollect::GetRef(0), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "error RefCollect key:0"));
}

TEST_F(TableTest, AMissingTableLogsItsPathAndStaysEmpty) {
  dg::AssetDb::SetRoot(std::filesystem::temp_directory_path() / "no-such-assets");
  // A table that cannot be read does not stop the load: the path is logged as an error, and the
  // end line still appears with a count of 0.
  RefDataMgr::Instance().InitBasic();
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "refdata/collect"));
  EXPECT_TRUE(log.Contains("LoadTable:<collect> end !!! cnt:0"));
  EXPECT_TRUE(RefCollect::cacheMap.empty());
}

TEST_F(TableTest, LanguageLookupFallsBackToTheKey) {
  // The cache is empty at this point, so the key comes back unchanged.
  EXPECT_EQ(RefLanguage::GetValue("More turret positions are needed!"), "More turret positions are needed!");
  EXPECT_EQ(RefLanguage::GetValue(""), "");
  // The cell holds a backslash and an n as two characters, and the lookup turns them into a line
  // break. Bye has an empty German cell and the table has no English column; both cases fall back
  // to the key.
  RefLanguage::cacheMap = Load<std::string, RefLanguage>("language",
                                                         "h\nKey\tCN\tDE\n"
                                                         "Hello\t你好\tHallo\\nWelt\n"
                                                         "Bye\t再见\t\n");
  LanguageMgr::Instance().SetCurLang(LanguageCode::German);
  EXPECT_EQ(RefLanguage::GetValue("Hello"), "Hallo\nWelt");
  EXPECT_EQ(RefLanguage::GetValue("Bye"), "Bye");
  LanguageMgr::Instance().SetCurLang(LanguageCode::English);
  EXPECT_EQ(RefLanguage::GetValue("Hello"), "Hello");
  LanguageMgr::Instance().SetCurLang(LanguageCode::ChineseSimplified);
  EXPECT_EQ(RefLanguage::GetValue("Hello"), "你好");
}

}  // namespace
