// dg-levelcheck's checks: a sound two-level fixture passes, and each kind of fault in it is
// reported by name.
#include "LevelChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/BattleRays.h"
#include "engine/assets/AssetDb.h"
#include "engine/core/Engine.h"
#include "support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Builds small level sets as JSON, writes them to a temporary folder, runs LevelChecker over them
// and compares the faults with expected text. Fixture holds a sound two-level set in memory; a
// test changes what it needs, and Check writes the files, runs the checker and flattens each fault
// into one line. Other tests compare the tool's shapes with the loaded ones, play a map through
// under a ball limit, and hold the size of the report within bounds.
Json Basket(double x, double y, double z, double heading, int scale) {
  return {{"Pos", {{"x", x}, {"y", y}, {"z", z}}},
          {"Scale", {{"x", 1}, {"y", 1}, {"z", 1}}},
          {"RotationY", heading},
          {"ScaleType", scale},
          {"ColorType", 0}};
}

// Serves parks and the conveyor alike: always at height 0 and at unit scale. Unlike Basket it
// takes no y, so the second argument is z.
Json Placement(double x, double z, double heading) {
  return {{"Pos", {{"x", x}, {"y", 0}, {"z", z}}}, {"Scale", {{"x", 1}, {"y", 1}, {"z", 1}}}, {"RotationY", heading}};
}

// As constructed this is the sound set. Tests change the JSON in place before Check, which takes
// it by const reference, so one fixture can be changed and checked again.
struct Fixture {
  Json maps[2];
  Json visitMap;  // written as LevelMap_1_at1 when set
  Json levelConfig, theme0;

  Fixture() {
    // The third basket lies crosswise over the second, 0.6 higher, which makes a legal stack. The
    // "low stack" case lowers it to 0.3 and must be reported.
    maps[0] = {{"BasketTypeList", {Basket(-1, 0, -5, 0, 4), Basket(1, 0, -5, 0, 6), Basket(1.35, 0.6, -5.2, 90, 4)}},
               {"ParkingDataList", Json::array()},
               {"ConveyerData", nullptr}};
    // A park on the back edge with its target straight ahead.
    maps[1] = {{"BasketTypeList", {Basket(0, 0, -11.2, 0, 6), Basket(2, 0, -6, 270, 10)}},
               {"ParkingDataList", {Placement(0, -12.45, 0)}},
               {"ConveyerData", nullptr}};
    Json plain = {{"carColor", {{1, 100, {1, 3}}}}, {"transport", Json::array()}, {"carpark", Json::array()}};
    // One colour range is a string and the other an array, and both must be accepted. The rows
    // cover 1 to 50 and 51 to 100 without a hole; "gap in colours" moves the second start to 61,
    // which leaves 51 to 60 uncovered.
    Json park = {{"carColor", {{1, 50, "[1,2]"}, {51, 100, {2, 3}}}},
                 {"transport", Json::array()},
                 {"carpark", {{1, 2}}}};
    levelConfig = {{"Plain", plain}, {"Park", park}};
    // The configuration key joins the files: level id 0 uses "Plain" and id 1 uses "Park", both
    // keys of levelConfig.
    theme0 = {{"values", {{0, "Plain"}, {1, "Park"}}}};
  }

  fs::path Write() const {
    // The folder is named after the running test, so tests don't overwrite each other's files. It
    // also means Write works only inside a test, as current_test_info() is null elsewhere.
    const fs::path root = fs::temp_directory_path() /
                          ("dg_levelcheck_" +
                           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Each Check in a test reuses the folder. Without this, a LevelMap_1_at1.json from an earlier
    // case could remain and hide a missing visit map.
    fs::remove_all(root);
    fs::create_directories(root / "Refjson");
    fs::create_directories(root / "refdata");
    for (int i = 0; i < 2; ++i)
      std::ofstream(root / "Refjson" / ("LevelMap_" + std::to_string(i) + ".json")) << maps[i].dump(2);
    if (!visitMap.is_null()) std::ofstream(root / "Refjson" / "LevelMap_1_at1.json") << visitMap.dump(2);
    std::ofstream(root / "refdata" / "LevelConfig.json") << levelConfig.dump(2);
    std::ofstream(root / "refdata" / "theme0.json") << theme0.dump(2);
    return root;
  }
};

std::vector<std::string> Check(const Fixture& f, int chainCap = LevelChecker::kDefaultChainCap) {
  // The 2 is the number of level maps and must match Fixture::maps.
  LevelChecker checker(f.Write(), 2, chainCap);
  checker.Run();
  std::vector<std::string> lines;
  for (const auto& fault : checker.faults()) lines.push_back(fault.where + ": " + fault.what);
  return lines;
}

class LevelCheckerTest : public dgtest::GameTest {};

TEST_F(LevelCheckerTest, SoundFixturePasses) {
  Fixture f;
  // The baseline for the spoiled cases: as the untouched fixture gives no fault, a fault found
  // there comes from the case's own change.
  EXPECT_EQ(Check(f), std::vector<std::string>{});
  // A visit on a sound map of its own, with a configuration that stocks its park.
  f.visitMap = f.maps[1];
  // A visit holds a level index, a configuration key and, optionally, the name of a map of its
  // own; cases below leave the third out.
  f.theme0["visits"] = Json::array({Json::array({1, "Park", "LevelMap_1_at1"})});
  EXPECT_EQ(Check(f), std::vector<std::string>{});
}

TEST_F(LevelCheckerTest, EachFaultIsNamed) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> spoil;
    const char* expected;
  };
  const Case cases[] = {
      {"bad size", [](Fixture& f) { f.maps[0]["BasketTypeList"][0]["ScaleType"] = 5; },
       "LevelMap_0: BasketTypeList[0].ScaleType is 5 (expected 4, 6 or 10)"},
      {"bad colour", [](Fixture& f) { f.maps[0]["BasketTypeList"][1]["ColorType"] = 12; },
       "LevelMap_0: BasketTypeList[1].ColorType is 12"},
      {"no position", [](Fixture& f) { f.maps[0]["BasketTypeList"][1].erase("Pos"); },
       "LevelMap_0: BasketTypeList[1].Pos is missing"},
      {"not a map", [](Fixture& f) { f.maps[1] = Json::array(); }, "LevelMap_1: is not a JSON object"},
      {"overlap", [](Fixture& f) { f.maps[0]["BasketTypeList"][1]["Pos"]["x"] = -0.6; },
       "LevelMap_0: baskets 0 and 1 overlap at height 0"},
      {"low stack", [](Fixture& f) { f.maps[0]["BasketTypeList"][2]["Pos"]["y"] = 0.3; },
       "lie on each other only 0.30 apart"},
      {"outside the walls", [](Fixture& f) { f.maps[0]["BasketTypeList"][0]["Pos"]["z"] = 3.0; },
       "LevelMap_0: basket 0 at (-1, 3): its way ahead reaches no wall"},
      {"facing pair",
       [](Fixture& f) {
         // Basket 0 heads towards larger z from -8 and basket 1 heads back from -4, so each waits
         // for the other to leave first.
         f.maps[0]["BasketTypeList"][0] = Basket(0, 0, -8, 0, 6);
         f.maps[0]["BasketTypeList"][1] = Basket(0, 0, -4, 180, 6);
       },
       "cars block each other in a cycle"},
      {"facing a park", [](Fixture& f) { f.maps[1]["BasketTypeList"].push_back(Basket(2, 0, -12.3, 270, 4)); },
       "LevelMap_1: basket 2 can never leave: its exit rays meet park 0"},
      // A Small basket crosswise squarely ahead: its edges lie exactly on the corridor's sides.
      {"on the corridor threshold",
       [](Fixture& f) {
         f.maps[0]["BasketTypeList"][0] = Basket(-1, 0, -8, 0, 4);
         f.maps[0]["BasketTypeList"][1] = Basket(-1, 0, -5, 90, 4);
       },
       "LevelMap_0: baskets 0 and 1 sit within 0.01 of the level model's corridor threshold"},
      {"on the ray threshold",
       [](Fixture& f) {
         f.maps[0]["BasketTypeList"][0] = Basket(-1, 0, -8, 0, 4);
         // Both baskets head the same way, 0.78 apart sideways (-0.22 less -1), which falls inside
         // the 0.01 band around the ray threshold.
         f.maps[0]["BasketTypeList"][1] = Basket(-0.22, 0, -5, 0, 4);
       },
       "LevelMap_0: baskets 0 and 1 sit within 0.01 of the battle's ray threshold"},
      {"unexplained disagreement",
       [](Fixture& f) {
         f.maps[0]["BasketTypeList"][0] = Basket(-1, 0, -8, 0, 4);
         // The sideways distance is now 0.765, which is 0.015 less than in the case before. That
         // is outside the band, so the two models truly disagree, and as both baskets stand on the
         // ground no stack accounts for it.
         f.maps[0]["BasketTypeList"][1] = Basket(-0.235, 0, -5, 0, 4);
       },
       "LevelMap_0: basket 0 is free to the level model but blocked in the battle, with no stack to explain it"},
      {"park without target", [](Fixture& f) { f.maps[1]["ParkingDataList"][0]["RotationY"] = 180; },
       "LevelMap_1: park 0 has no target basket within 15 degrees of its exit"},
      {"park outside", [](Fixture& f) { f.maps[1]["ParkingDataList"][0]["Pos"]["z"] = -14.0; },
       "LevelMap_1: park 0 stands outside the walls"},
      {"gap in colours", [](Fixture& f) { f.levelConfig["Park"]["carColor"][1][0] = 61; },
       "LevelConfig Park: colour ranges leave percentages 51 to 60 uncovered"},
      {"no stock", [](Fixture& f) { f.levelConfig["Park"]["carpark"] = Json::array(); },
       "LevelMap_1: has 1 parks but configuration \"Park\" stocks 0"},
      {"conveyor without stock", [](Fixture& f) { f.maps[0]["ConveyerData"] = Placement(0, -12.35, 90); },
       "LevelMap_0: has a conveyor but configuration \"Plain\" stocks none"},
      {"id without configuration", [](Fixture& f) { f.theme0["values"][1][1] = "Lost"; },
       "theme0: level id 1 names configuration \"Lost\", which LevelConfig lacks"},
      {"missing id", [](Fixture& f) { f.theme0["values"].erase(1); }, "theme0: level id 1 has no configuration"},
      {"visit without configuration",
       [](Fixture& f) {
         f.theme0["visits"] = Json::array({Json::array({49, "Lost"})});
       },
       "theme0: the visit at level index 49 names configuration \"Lost\", which LevelConfig lacks"},
      {"visit without the park's stock",
       [](Fixture& f) {
         // With no map named, the visit plays level 1's usual map, so the fault is filed under
         // LevelMap_1 and not under theme0.
         f.theme0["visits"] = Json::array({Json::array({1, "Plain"})});
       },
       "LevelMap_1: has 1 parks but configuration \"Plain\" stocks 0"},
      {"damaged visit",
       [](Fixture& f) {
         // The index is a string, which spoils the entry although "Plain" exists. Json::array is
         // spelled out because nlohmann turns a braced list of pairs that begin with a string into
         // an object.
         f.theme0["visits"] = Json::array({Json::array({"49", "Plain"})});
       },
       "theme0: visits[0] is not [level index, configuration key]"},
      {"visit map missing",
       [](Fixture& f) {
         // visitMap stays null here, so Write leaves out the file that the visit names.
         f.theme0["visits"] = Json::array({Json::array({1, "Park", "LevelMap_1_at1"})});
       },
       "LevelMap_1_at1: missing (Refjson/LevelMap_1_at1.json)"},
      {"visit map damaged",
       [](Fixture& f) {
         f.visitMap = f.maps[1];
         // Only the copy is spoiled; LevelMap_1 stays sound, so the fault must carry the visit
         // map's name.
         f.visitMap["BasketTypeList"][0]["ScaleType"] = 5;
         f.theme0["visits"] = Json::array({Json::array({1, "Park", "LevelMap_1_at1"})});
       },
       "LevelMap_1_at1: BasketTypeList[0].ScaleType is 5 (expected 4, 6 or 10)"},
      {"visit map without the park's stock",
       [](Fixture& f) {
         f.visitMap = f.maps[1];
         f.theme0["visits"] = Json::array({Json::array({1, "Plain", "LevelMap_1_at1"})});
       },
       "LevelMap_1_at1: has 1 parks but configuration \"Plain\" stocks 0"},
      {"visit map not named by a string",
       [](Fixture& f) {
         f.theme0["visits"] = Json::array({Json::array({1, "Park", 7})});
       },
       "theme0: visits[0] is not [level index, configuration key]"},
  };
  for (const Case& c : cases) {
    // A new fixture per case keeps one case's damage out of the next.
    Fixture f;
    c.spoil(f);
    const auto lines = Check(f);
    bool found = false;
    // A substring match among all lines lets a case pass when its change causes further faults
    // too, and lets an expected text leave out the baskets' names.
    for (const auto& line : lines) found = found || line.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.name << ": expected \"" << c.expected << "\" among " << ::testing::PrintToString(lines);
  }
}

// Compares the shapes from Load() with those from Default(), so a change to one side without the
// other fails here.
TEST_F(LevelCheckerTest, TheToolsShapesAreTheShippedPrefabs) {
  dg::AssetDb::SetRoot(DG_SOURCE_ASSETS);
  std::string error;
  const auto loaded = levelgen::BattleShapes::Load(&error);
  ASSERT_TRUE(loaded) << error;
  const auto& d = levelgen::BattleShapes::Default();
  EXPECT_DOUBLE_EQ(loaded->basketW, d.basketW);
  EXPECT_DOUBLE_EQ(loaded->basketH, d.basketH);
  EXPECT_DOUBLE_EQ(loaded->basketL, d.basketL);
  EXPECT_NEAR(loaded->trigger, d.trigger, 1e-9);
  // Pairs of pointers put the hut and the exit through the same checks without copying them.
  for (auto [a, b] : {std::pair{&loaded->hut, &d.hut}, std::pair{&loaded->exit, &d.exit}}) {
    EXPECT_DOUBLE_EQ(a->area.cz, b->area.cz);
    EXPECT_DOUBLE_EQ(a->area.halfW, b->area.halfW);
    EXPECT_DOUBLE_EQ(a->area.halfL, b->area.halfL);
    EXPECT_DOUBLE_EQ(a->y0, b->y0);
    EXPECT_DOUBLE_EQ(a->y1, b->y1);
  }
}

TEST_F(LevelCheckerTest, PlayThroughJamsWhenTheChainsStayShort) {
  // Eight colours in one file: only the front basket can ever leave. (Level 0 is the tutorial,
  // whose colours are fixed, so level 1 carries the file.)
  Fixture f;
  f.maps[1]["BasketTypeList"] = Json::array();
  // The baskets stand in one line from z = -2.5 back to -10.9 (-2.5 - 1.2 * 7), all heading
  // towards larger z, so each is blocked by those in front.
  for (int i = 0; i < 8; ++i) f.maps[1]["BasketTypeList"].push_back(Basket(0, 0, -2.5 - 1.2 * i, 0, 6));
  f.maps[1]["ParkingDataList"] = Json::array();
  // The parks are gone from the map, so their stock goes as well.
  f.levelConfig["Park"]["carpark"] = Json::array();
  f.levelConfig["Park"]["carColor"] = Json::array({Json::array({1, 100, Json::array({1, 8})})});
  EXPECT_EQ(Check(f), std::vector<std::string>{});
  // The same map as in the check above; only the ball limit differs, so the one new fault is due
  // to it.
  const auto lines = Check(f, 1);
  ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
  EXPECT_NE(lines[0].find("LevelMap_1: cannot be played through with six turret slots and at most 1 balls"),
            std::string::npos)
      << lines[0];
}

TEST_F(LevelCheckerTest, HugeMapsAreRefusedAndCrowdedOnesGiveABoundedReport) {
  Fixture f;
  f.maps[0]["BasketTypeList"] = Json::array();
  // All 4000 share one spot, so checking them pair by pair would give a flood of overlaps; the
  // single line expected for map 0 shows that the refusal comes instead.
  for (int i = 0; i < 4000; ++i) f.maps[0]["BasketTypeList"].push_back(Basket(0, 0, -5, 0, 4));
  // Crowded but within the limit: every basket overlaps every other.
  f.maps[1]["BasketTypeList"] = Json::array();
  // x runs from 0 to 0.39 and the heading through four quarter turns. At 1000 baskets that makes
  // 499,500 overlapping pairs, far more than a report should list.
  for (size_t i = 0; i < LayerTypeData::kMaxBaskets; ++i)
    f.maps[1]["BasketTypeList"].push_back(
        Basket(0.01 * static_cast<double>(i % 40), 0, -6, 90.0 * static_cast<double>(i % 4), 6));
  const auto lines = Check(f);
  // Counts lines per map. Map 1 may reach one more than kMaxFaultsPerFile, because the closing
  // "more faults not listed" line comes on top of the listed ones.
  size_t map0 = 0, map1 = 0;
  bool refused = false, leftOut = false;
  for (const auto& line : lines) {
    map0 += line.starts_with("LevelMap_0:");
    map1 += line.starts_with("LevelMap_1:");
    refused = refused || line.find(
                             "LevelMap_0: Level map LevelMap_0 holds 4000 baskets and 0 parks; the game plays at "
                             "most 1000 baskets") != std::string::npos;
    leftOut = leftOut || (line.starts_with("LevelMap_1: ... and ") && line.ends_with(" more faults not listed"));
  }
  EXPECT_TRUE(refused) << ::testing::PrintToString(lines);
  EXPECT_EQ(map0, 1u);
  EXPECT_TRUE(leftOut);
  EXPECT_LE(map1, LevelChecker::kMaxFaultsPerFile + 1);
}

}  // namespace
