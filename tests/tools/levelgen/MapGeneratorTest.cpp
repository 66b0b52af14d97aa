// The map generator: the same plan always gives the same map, the plan's numbers are met, and
// a file edited by hand is told apart from the generator's own output.
#include <gtest/gtest.h>

#include "core/BlockGraph.h"
#include "core/Footprint.h"
#include "core/Manifest.h"
#include "core/MapGenerator.h"
#include "core/MapPlan.h"
#include "core/PileRegion.h"
#include "support/GameTest.h"

namespace {

using namespace levelgen;

class MapGeneratorTest : public dgtest::GameTest {};

TEST_F(MapGeneratorTest, SamePlanSameMapAndTheSeedMatters) {
  MapPlan plan = PlanFor(52);
  auto a = GenerateMap(plan, nullptr);
  auto b = GenerateMap(plan, nullptr);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->map, b->map);
  plan.seed += 1;
  auto c = GenerateMap(plan, nullptr);
  ASSERT_TRUE(c);
  EXPECT_NE(a->map, c->map);
}

TEST_F(MapGeneratorTest, MapsMeetTheirPlans) {
  for (int id : {0, 1, 9, 40, 52, 69}) {
    const MapPlan plan = PlanFor(id);
    auto made = GenerateMap(plan, nullptr);
    ASSERT_TRUE(made) << id;
    const auto& map = made->map;
    EXPECT_EQ(static_cast<int>(map.BasketTypeList.size()), plan.baskets) << id;
    EXPECT_EQ(static_cast<int>(map.ParkingDataList.size()), plan.parks) << id;
    EXPECT_EQ(map.ConveyerData.has_value(), plan.conveyor) << id;
    std::vector<Footprint> fps;
    for (const auto& basket : map.BasketTypeList) fps.push_back(Footprint::Of(basket));
    const auto model = BuildGraph(fps, Relation::Model, 0);
    const auto battle = BuildGraph(fps, Relation::Battle, 0);
    EXPECT_FALSE(model.FindCycle()) << id;
    EXPECT_FALSE(battle.FindCycle()) << id;
    int free = 0;
    for (size_t i = 0; i < fps.size(); ++i) free += model.out[i].empty() && battle.out[i].empty();
    EXPECT_GE(free, plan.MinFree()) << id;
  }
}

// Piles, parks and the conveyor keep to a patch by the turret row, not the whole board, so that
// the battle camera can frame them close; small piles to the smallest patch.
TEST_F(MapGeneratorTest, PilesKeepToAPatchByTheTurretRow) {
  const auto& ladder = PileRegion::Ladder();
  ASSERT_GE(ladder.size(), 3u);
  const struct {
    int map;
    size_t patch;
  } cases[] = {{9, 0}, {20, 0}, {40, 0}, {52, ladder.size() - 2}, {69, ladder.size() - 2}};
  for (const auto& c : cases) {
    auto made = GenerateMap(PlanFor(c.map), nullptr);
    ASSERT_TRUE(made) << c.map;
    const PileRegion& patch = ladder[c.patch];
    for (const auto& basket : made->map.BasketTypeList)
      for (const Point2& p : Footprint::Of(basket).Corners())
        EXPECT_TRUE(patch.Holds(p.x, p.z)) << "map " << c.map << " at (" << p.x << ", " << p.z << ")";
    for (const auto& park : made->map.ParkingDataList)
      EXPECT_TRUE(patch.Holds(park.Pos.x, park.Pos.z)) << "map " << c.map << " park";
    if (made->map.ConveyerData) {
      EXPECT_TRUE(patch.Holds(0, made->map.ConveyerData->Pos.z)) << "map " << c.map << " conveyor";
    }
  }
}

TEST_F(MapGeneratorTest, TutorialIsFourBasketsSmallMediumMediumLarge) {
  auto made = GenerateMap(PlanFor(0), nullptr);
  ASSERT_TRUE(made);
  std::vector<ScaleType> sizes;
  for (const auto& b : made->map.BasketTypeList) sizes.push_back(b.ScaleType);
  EXPECT_EQ(sizes, (std::vector<ScaleType>{ScaleType::Small, ScaleType::Medium, ScaleType::Medium, ScaleType::Large}));
}

TEST_F(MapGeneratorTest, DifficultyRisesWithTheMeetingOrder) {
  const auto order = MeetingOrder();
  ASSERT_EQ(order.size(), 70u);
  EXPECT_EQ(order[9], 3);  // the first park map, at level index 9
  // A park map's pile is smaller by the baskets its parks hold, a conveyor map's by twice the
  // conveyor's, so the level as a whole rises; the peaks and the rests after them stand apart.
  int previous = 0;
  std::vector<bool> met(70, false);
  for (int index = 0; index <= 80; ++index) {
    const int id = MapAtLevelIndex(index);
    if (met[static_cast<size_t>(id)]) continue;
    met[static_cast<size_t>(id)] = true;
    if (IsPeakIndex(index) || IsRestIndex(index)) continue;
    const MapPlan plan = PlanFor(id);
    const int level = plan.baskets + plan.parks * plan.parkCars + 2 * plan.conveyorCars;
    EXPECT_GE(level, previous) << id;
    previous = level;
  }
  EXPECT_EQ(previous, 44);
}

TEST_F(MapGeneratorTest, EveryLaterVisitUpToLevel99HasAMapOfItsOwn) {
  const auto visits = AllVisitMaps();
  ASSERT_FALSE(visits.empty());
  EXPECT_EQ(visits.front().index, 49);  // park map 3 comes back
  EXPECT_EQ(visits.front().document, "LevelMap_3_at49");
  EXPECT_EQ(visits.back().index, 99);
  for (const VisitMap& v : visits) {
    EXPECT_EQ(v.plan.mapId, MapAtLevelIndex(v.index)) << v.document;
    // A return weighs at least as much as the map's first meeting, but for a rest after a peak.
    if (IsRestIndex(v.index)) continue;
    const MapPlan first = PlanFor(v.plan.mapId);
    EXPECT_GE(v.plan.baskets + v.plan.parks * v.plan.parkCars, first.baskets + first.parks * first.parkCars)
        << v.document;
  }
}

TEST_F(MapGeneratorTest, ManifestTellsHandEditsFromOwnOutput) {
  Manifest m;
  m.Record("Refjson/LevelMap_1.json", "generated");
  struct Case {
    const char* name;
    std::optional<std::string> current;
    bool edited;
  };
  const Case cases[] = {
      {"Refjson/LevelMap_1.json", std::string("generated"), false},
      {"Refjson/LevelMap_1.json", std::string("moved a basket"), true},
      {"Refjson/LevelMap_1.json", std::nullopt, false},
      {"Refjson/LevelMap_2.json", std::string("someone's own map"), true},
      {"Refjson/LevelMap_2.json", std::nullopt, false},
  };
  for (const Case& c : cases) EXPECT_EQ(m.EditedByHand(c.name, c.current), c.edited) << c.name;
}

TEST_F(MapGeneratorTest, APlanWithNothingOnTheGroundFailsWithAReason) {
  struct Case {
    int from, baskets;
    double stack;
  } cases[] = {{30, 0, 1.0}, {30, 20, 0.99}, {12, 1, 1.0}};
  for (const Case& c : cases) {
    MapPlan plan = PlanFor(c.from);
    if (c.baskets) plan.baskets = c.baskets;
    plan.stackShare = c.stack;
    std::string why;
    EXPECT_FALSE(GenerateMap(plan, &why)) << c.from;
    EXPECT_NE(why.find("no basket would stand on the ground"), std::string::npos) << why;
  }
}

}  // namespace
