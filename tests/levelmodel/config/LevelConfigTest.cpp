// Level configuration lookups, colour ranges and difficulty modes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "levelmodel/config/CarColorRange.h"
#include "levelmodel/support/LevelModelTest.h"

namespace {

using namespace Varnel;
using ColorType = Varnel::ColorType;  // the model's colours, not the battle's
using nlohmann::json;

class LevelConfigTest : public lmtest::LevelModelTest {};

TEST_F(LevelConfigTest, ColorRangeAcceptsAnArrayOrAStringHoldingOne) {
  auto fromString = CarColorRange::FromEntry({1, 30, "[1, 3]"}, nullptr);
  auto fromArray = CarColorRange::FromEntry({1, 30, json::array({1, 3})}, nullptr);
  auto fromTexts = CarColorRange::FromEntry({"1", "30", "[1,3]"}, nullptr);
  ASSERT_TRUE(fromString && fromArray && fromTexts);
  EXPECT_EQ(*fromString, (CarColorRange{1, 30, {1, 3}}));
  EXPECT_EQ(*fromArray, *fromString);
  EXPECT_EQ(*fromTexts, *fromString);

  std::string why;
  EXPECT_FALSE(CarColorRange::FromEntry({1, 30}, &why));
  EXPECT_FALSE(CarColorRange::FromEntry({1, 30, "[1"}, &why));
  EXPECT_FALSE(CarColorRange::FromEntry({"a", 30, "[1, 2]"}, &why));
  EXPECT_FALSE(CarColorRange::FromEntry({1, 30, "[4]"}, &why));
}

TEST_F(LevelConfigTest, LevelIdsNameConfigurationsThroughTheIndexDocument) {
  LevelConfig park = mgr->GetLevelConfig(7);
  EXPECT_EQ(park.transport, (std::vector<int32_t>{2, 1}));
  ASSERT_EQ(park.carpark.size(), 1u);
  EXPECT_EQ(park.carpark[0], (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(park.dragonCount, 1);

  LevelConfig plain = mgr->GetLevelConfig(2);
  EXPECT_EQ(plain.carColor.size(), 1u);
  EXPECT_EQ(plain.limitRank, 3);                               // carried, not read
  EXPECT_EQ(mgr->GetLevelConfig(5).carColor, plain.carColor);  // two ids, one key
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "No level configuration"));

  LevelConfig missing = mgr->GetLevelConfig(40);
  EXPECT_TRUE(missing.carColor.empty());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "No level configuration for level id 40"));
}

TEST_F(LevelConfigTest, AVisitThatTheIndexNamesTakesItsOwnConfiguration) {
  // Level id 2 is plain; played again at level index 49 it weighs as the park configuration.
  mgr->levelIndexDic["visits"] = json::array(
      {json::array({49, mgr->levelIndexDic["values"][7][1]}), json::array({50, "Lost"})});
  const LevelConfig plain = mgr->GetLevelConfig(2);
  EXPECT_EQ(mgr->GetLevelConfig(2, 48).carColor, plain.carColor);  // a visit the index does not name
  EXPECT_EQ(mgr->GetLevelConfig(2, 49).transport, mgr->GetLevelConfig(7).transport);
  EXPECT_EQ(mgr->GetLevelConfig(2, 49).carpark, mgr->GetLevelConfig(7).carpark);
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "No level configuration"));
  EXPECT_EQ(mgr->LevelConfigProblem(2, 49), std::nullopt);
  // A visit naming a configuration that does not exist is as missing as a map's.
  EXPECT_TRUE(mgr->GetLevelConfig(2, 50).carColor.empty());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "No level configuration for level id 2: no configuration named Lost"));
  EXPECT_NE(mgr->LevelConfigProblem(2, 50), std::nullopt);
  // An index document without visits, or with a damaged list, gives the map's own.
  mgr->levelIndexDic["visits"] = "damaged";
  EXPECT_EQ(mgr->GetLevelConfig(2, 49).carColor, plain.carColor);
}

TEST_F(LevelConfigTest, AVisitThatTheIndexGivesAMapPlaysThatDocument) {
  const json key = mgr->levelIndexDic["values"][2][1];
  mgr->levelIndexDic["visits"] = json::array({json::array({49, key, "LevelMap_2_at49"}), json::array({50, key})});
  EXPECT_EQ(mgr->MapDocument(2, 49), "LevelMap_2_at49");
  EXPECT_EQ(mgr->GetLevelConfig(2, 49).carColor, mgr->GetLevelConfig(2).carColor);
  // A visit with a key only, a visit the index does not name, and no visit play the map's own.
  EXPECT_EQ(mgr->MapDocument(2, 50), "LevelMap_2");
  EXPECT_EQ(mgr->MapDocument(2, 48), "LevelMap_2");
  EXPECT_EQ(mgr->MapDocument(2), "LevelMap_2");
  mgr->levelIndexDic["visits"] = "damaged";
  EXPECT_EQ(mgr->MapDocument(2, 49), "LevelMap_2");
}

TEST_F(LevelConfigTest, AVisitWithItsOwnConfigurationKeepsItsColoursApart) {
  // Colours drawn for a return with more colours must not be read back at the first meeting.
  LevelInfo level;
  level.LevelID = 3;
  const std::string own = level.GetSaveKey(LevelInfo::COLOR_CONFIG);
  level.ownVisit = 49;
  const std::string visit = level.GetSaveKey(LevelInfo::COLOR_CONFIG);
  EXPECT_NE(own, visit);
  EXPECT_EQ(visit.rfind("COLOR_CONFIG_3_at49_", 0), 0u) << visit;
}

TEST_F(LevelConfigTest, MissingDocumentsAreLoggedAndLookupsFailSoftly) {
  dg::AssetDb::SetRoot(DG_TEST_FIXTURES "/levelmodel/Refjson");
  mgr->Init();
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "refdata/LevelConfig could not be loaded"));
  EXPECT_TRUE(mgr->levelConfigData.is_null());
  EXPECT_TRUE(mgr->GetLevelConfig(1).carpark.empty());
}

TEST_F(LevelConfigTest, DifficultyModes) {
  EXPECT_EQ(LevelInfo::ModeForLevel(0), DifficultyModeType::Mode_1);
  EXPECT_EQ(LevelInfo::ModeForLevel(1), DifficultyModeType::Mode_1);
  EXPECT_EQ(LevelInfo::ModeForLevel(2), DifficultyModeType::Mode_4);
  EXPECT_EQ(DifficultyModeTypeName(DifficultyModeType::Mode_10), "Mode_10");

  LevelInfo level;
  EXPECT_EQ(level.parkWeight, 20);
  EXPECT_EQ(level.dragonSortWeight, 30);
  level.SetDifficultyMode(DifficultyModeType::Mode_1);
  EXPECT_EQ(level.randomWeightMinCount, 2);
  EXPECT_EQ(level.parkWeight, 30);
  EXPECT_EQ(level.carWeightList, (std::vector<int32_t>{30, 1, 1, 1, 1, 1}));
  EXPECT_EQ(level.hardPoints, (std::vector<HardPoint>{{40, 50}, {60, 70}}));
  level.SetDifficultyMode(DifficultyModeType::Mode_7);
  EXPECT_EQ(level.hardPoints.size(), 9u);
  EXPECT_EQ(level.hardPoints[1], (HardPoint{15, 20}));
  EXPECT_EQ(level.parkWeight, 0);
  level.SetDifficultyMode(DifficultyModeType::Mode_10);
  EXPECT_EQ(level.hardPoints.size(), 13u);
  level.SetDifficultyMode(static_cast<DifficultyModeType>(10));  // outside the table: no change
  EXPECT_EQ(level.hardPoints.size(), 13u);
}

TEST_F(LevelConfigTest, TheLevelLogsItsMode) {
  Load(FixtureMap(2), 2);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Message, "当前难度:Mode_4"));
}

TEST_F(LevelConfigTest, NumbersBeyondAnIntAreRefusedNotConverted) {
  const char* docs[] = {R"({"parkingWeight": 1e76})", R"({"carWeight": [1, -1e300]})",
                        R"({"hardPoints": [[20, 3000000000]]})", R"({"carpark": [[1, 2], [18446744073709551615]]})"};
  for (const char* text : docs) {
    EXPECT_THROW((void)json::parse(text).get<LevelConfig>(), json::type_error) << text;
  }
  // Fractions keep reading as their whole part.
  EXPECT_EQ(json::parse(R"({"parkingWeight": 10.7})").get<LevelConfig>().parkingWeight, 10);
}

// Inputs the fuzzer found: every configuration in them reads or throws a JSON error.
TEST_F(LevelConfigTest, FuzzFoundDocumentsReadOrFailCleanly) {
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(DG_TEST_FIXTURES "/fuzz/levelconfig")) {
    ++files;
    std::ifstream in(e.path(), std::ios::binary);
    const json doc = json::parse(in, nullptr, false);
    if (!doc.is_object()) continue;
    for (const auto& [key, value] : doc.items()) {
      try {
        (void)value.get<LevelConfig>();
      } catch (const json::exception&) {
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
