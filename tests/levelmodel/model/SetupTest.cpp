// Building a level from its map: cars, car parks, conveyor, colours, groups and the stored
// colour list.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "levelmodel/model/ColorData.h"
#include "levelmodel/support/LevelModelTest.h"

namespace {

using namespace Varnel;
using ColorType = Varnel::ColorType;  // the model's colours, not the battle's
using lmtest::Basket;
using lmtest::Parking;

// Loads levels from small maps through LevelMgr and checks what comes out: sized cars with depths,
// car park queues, a conveyor, colours and passenger groups. Cars are listed first, colours go by
// a car's place in that list, and the groups are then drawn from the same generator, so the number
// of colour draws shifts the groups. The colour list is kept in the store under the level and the
// application version; a second load of the same level reuses it unless the test wipes or
// overwrites it.
class SetupTest : public lmtest::LevelModelTest {
 protected:
  // Keeps the order of carInfoList, which is also the order of the stored target list, so the two
  // can be compared directly.
  static std::vector<int32_t> Colors(const LevelInfo& level) {
    std::vector<int32_t> out;
    for (const BusInfo* car : level.carInfoList) out.push_back(static_cast<int32_t>(car->color));
    return out;
  }
  // Places n Medium baskets one unit apart on one line, from x = -4.5; ten of them end at 4.5.
  // Each becomes a car of 6 seats, which the passenger totals below rely on.
  static LayerTypeData Row(int n) {
    LayerTypeData map;
    for (int i = 0; i < n; ++i)
      map.BasketTypeList.push_back(Basket(-4.5f + static_cast<float>(i), -3, ScaleType::Medium));
    return map;
  }
  dg::Store& store() { return engine().store(); }
};

TEST_F(SetupTest, MapBasketsBecomeCarsBySize) {
  LayerTypeData map;
  map.BasketTypeList = {Basket(-2, -3, ScaleType::Small), Basket(0, -3, ScaleType::Medium),
                        Basket(2, -3, ScaleType::Large, 90)};
  auto level = Load(map, 2);
  ASSERT_EQ(level->carInfoList.size(), 3u);
  std::vector<std::pair<std::string, int32_t>> got;
  for (const BusInfo* car : level->carInfoList) got.emplace_back(car->UUID, car->SeatAmount);
  // An identity joins the car's origin, the level and its place in the list. The seats 4, 6 and 10
  // add up to the 20 passengers expected below.
  EXPECT_EQ(got,
            (std::vector<std::pair<std::string, int32_t>>{{"Normal_2_0", 4}, {"Normal_2_1", 6}, {"Normal_2_2", 10}}));
  EXPECT_EQ(level->carInfoList[2]->Size, BusSize::Big);
  EXPECT_FLOAT_EQ(level->carInfoList[2]->Height, 1.5f);
  // The angle has been through a quaternion, so it is compared with a tolerance.
  EXPECT_NEAR(level->carInfoList[2]->rotation.eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(level->allPersonAmount2, 20);
  // With neither car parks nor a conveyor, the map's cars are the whole car list.
  EXPECT_EQ(level->normalCarInfoList, level->carInfoList);
  EXPECT_EQ(level->parkInfoList.size(), 6u);
  EXPECT_EQ(level->GetTransportInfo(), nullptr);
  EXPECT_EQ(mgr->curLevelInfo, level);
}

TEST_F(SetupTest, CarParkWithoutTargetStandsAtTheOrigin) {
  LayerTypeData map;
  map.BasketTypeList = {Basket(0, -3)};
  map.ParkingDataList = {Parking(0, -11.5f, 180)};  // its exit faces away from every basket
  auto level = Load(map, 7);                        // car park stock 1, 2, 3; conveyor 2, 1
  CarParkItemInfo* carPark = level->GetCarpark(0);
  ASSERT_NE(carPark, nullptr);
  ASSERT_EQ(carPark->carInfoList.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const BusInfo* car = carPark->carInfoList[i];
    EXPECT_EQ(car->UUID, "Carpark_7_" + std::to_string(i));
    // With no map car to line up behind, the queue keeps the zero position and no rotation.
    EXPECT_EQ(car->pos, dg::Vector3::zero());
    EXPECT_EQ(car->rotation, dg::Quaternion::identity());
    // Without a target the depth starts at 1 and grows by one per place in the queue: 1, 2, 3.
    EXPECT_EQ(car->Path, static_cast<int32_t>(i) + 1);
    EXPECT_TRUE(car->isCarPark);
  }
  TransportInfo* conveyor = level->GetTransportInfo();
  ASSERT_NE(conveyor, nullptr);
  EXPECT_EQ(conveyor->currentCarAmount, 2);
  EXPECT_EQ(conveyor->GetCarInfo(1)->UUID, "Transport_7_1");
  // Map cars, then car park cars, then conveyor cars.
  EXPECT_EQ(level->carInfoList.size(), 6u);
  EXPECT_EQ(level->carInfoList[4], conveyor->GetCarInfo(0));
  // The Medium basket brings 6, the car park's sizes 1, 2, 3 bring 4, 6 and 10, and the conveyor's
  // sizes 2, 1 bring 6 and 4: 36 in all.
  EXPECT_EQ(level->allPersonAmount2, 6 + 4 + 6 + 10 + 6 + 4);
}

TEST_F(SetupTest, CarParkTargetIsTheNearestMapCarAheadEarlierOnTies) {
  LayerTypeData map;
  // Cars 1 and 2 lie 14 degrees off the exit at the same distance; car 0 is nearer but 34 degrees
  // off, car 3 straight ahead but farther.
  map.BasketTypeList = {Basket(1.2f, -8.2f), Basket(-1, -6), Basket(1, -6), Basket(0, -2)};
  map.ParkingDataList = {Parking(0, -10)};
  auto level = Load(map, 7);
  const BusInfo* first = level->GetCarpark(0)->GetCarInfo(0);
  // Cars 1 and 2 are both sqrt(1 + 16), about 4.12, from the exit, so the list order decides for
  // car 1. The queue's first car takes over its position and depth.
  EXPECT_EQ(first->pos, level->GetNormalCarInfo(1)->pos);
  EXPECT_EQ(first->Path, level->GetNormalCarInfo(1)->Path);
  // Further cars in the queue lie one deeper than the one before.
  EXPECT_EQ(level->GetCarpark(0)->GetCarInfo(1)->Path, first->Path + 1);
}

TEST_F(SetupTest, CarParksSharingIdentitiesShareCornersAndDepthsStayBounded) {
  nlohmann::json values = nlohmann::json::array();
  // Replaces the loaded index in memory: 0 to 9 all name the configuration below, so level 9 finds
  // it.
  for (int i = 0; i <= 9; ++i) values.push_back({i, "Three"});
  mgr->levelIndexDic = {{"values", values}};
  // One colour range spans the whole car list with colours 1 to 8, and the three car parks stock
  // 3, 2 and 3 cars.
  mgr->levelConfigData = nlohmann::json::parse(
      R"({"Three": {"carColor": [[1, 100, [1, 8]]], "carpark": [[1, 2, 1], [2, 2], [1, 1, 1]]}})");
  LayerTypeData map;
  for (float x : {-2.0f, 0.0f, 2.0f}) {
    map.BasketTypeList.push_back(Basket(x, -3));
    map.ParkingDataList.push_back(Parking(x, -8));
  }
  auto level = Load(map, 9);
  // The first cars of the three car parks are one identity with one set of corners.
  EXPECT_EQ(level->GetCarpark(1)->GetCarInfo(0)->UUID, "Carpark_9_0");
  EXPECT_EQ(level->GetCarpark(2)->GetCarInfo(0)->UUID, "Carpark_9_0");
  // The map is keyed by identity: three map cars, and the eight car park cars fold into
  // Carpark_9_0 to Carpark_9_2.
  EXPECT_EQ(level->carMap.size(), 3u + 3u);
  // Reweighing again and again: the queues weigh on each other through the shared corners,
  // and the depths saturate instead of overflowing.
  for (int i = 0; i < 80; ++i) level->UpdateCarWeight();
  // A depth or weight that wrapped around would show here as a value below its lower bound.
  for (const BusInfo* car : level->carInfoList) EXPECT_GE(car->Path, 1) << car->UUID;
  for (int32_t w : level->carWeight) EXPECT_GE(w, 0);
}

TEST_F(SetupTest, FirstCarsOfARangeGetDistinctColours) {
  auto level = Load(Row(10), 2);  // one range allowing Red, Yellow, LightBlue
  std::vector<int32_t> colors = Colors(*level);
  std::set<int32_t> firstThree(colors.begin(), colors.begin() + 3);
  // The range allows three colours, so its first three cars must use up each of them once, in
  // whatever order they are drawn. Later cars may repeat them.
  EXPECT_EQ(firstThree, (std::set<int32_t>{0, 1, 2}));
  for (int32_t c : colors) EXPECT_LE(c, 2);
}

TEST_F(SetupTest, PercentPositionRoundsHalfToEven) {
  struct Case {
    int cars, index;
    ColorType expected;
  } cases[] = {
      {8, 0, ColorType::Red},         // 12.5 -> 12
      {8, 1, ColorType::Yellow},      // 25
      {10, 0, ColorType::Red},        // 10
      {10, 4, ColorType::LightBlue},  // 50
      {200, 0, ColorType::None},      // 0.5 -> 0, outside every range
      {8, 2, ColorType::Blue},        // 37.5 -> 38
  };
  // A car's position is (index + 1) * 100 / cars, rounded with halves going to the even number:
  // index 2 of 8 gives 37.5, hence 38 and Blue. At 50 both of the last two ranges fit, and the one
  // listed first wins.
  for (const Case& c : cases) {
    LevelInfo level;
    for (int i = 0; i < c.cars; ++i) level.SetCarInfo(level.CreateBus("c" + std::to_string(i)), true);
    std::vector<CarColorRange> ranges = {{1, 12, {1, 1}}, {13, 37, {2, 2}}, {50, 50, {3, 3}}, {38, 100, {4, 4}}};
    // One colour pool per range, in the same order. With a single colour in each pool, the colour
    // drawn tells which range was matched.
    for (const auto& r : ranges)
      level.randomColorArr.push_back({ColorData::SortColor[static_cast<size_t>(r.Range[0] - 1)]});
    EXPECT_EQ(level.GetCarColor(c.index, ranges), c.expected) << c.cars << " cars, index " << c.index;
  }
}

TEST_F(SetupTest, ColoursAreStoredOnceAndReusedGroupsFollowTheDraws) {
  LayerTypeData map = FixtureMap(2);
  auto first = Load(map, 2);
  std::string key = "COLOR_CONFIG_2_" + dg::Application::version();
  nlohmann::json stored = nlohmann::json::parse(store().GetString(key));
  EXPECT_EQ(stored["target"].get<std::vector<int32_t>>(), Colors(*first));

  // Worked out from the generator: seed 2 + 52759823, three colours, then the groups.
  EXPECT_EQ(Colors(*first), (std::vector<int32_t>{2, 0, 1, 1, 0}));
  // Red's groups total 10, Yellow's 16 and LightBlue's 4, which fits two, two and one cars of 4, 6
  // or 10 seats: 4 + 6, 6 + 10 and 4.
  EXPECT_EQ(first->colorPersonAmountArr[ColorType::Red], (std::vector<int32_t>{6, 1, 2, 1}));
  EXPECT_EQ(first->colorPersonAmountArr[ColorType::Yellow], (std::vector<int32_t>{3, 6, 1, 4, 1, 1}));
  EXPECT_EQ(first->colorPersonAmountArr[ColorType::LightBlue], (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(first->colorPersonAmountArr[ColorType::Brown].empty());

  // Wiping the store forces a new draw. The generator is seeded from the level, so colours and
  // groups must both repeat.
  store().DeleteAll();
  auto again = Load(map, 2);
  EXPECT_EQ(Colors(*again), Colors(*first));
  EXPECT_EQ(again->colorPersonAmountArr, first->colorPersonAmountArr);

  // From the store the colours need no draws, so the groups start where the colours did.
  auto reused = Load(map, 2);
  EXPECT_EQ(Colors(*reused), Colors(*first));
  EXPECT_NE(reused->colorPersonAmountArr, first->colorPersonAmountArr);
  // The colour pools serve the drawing, so a level that takes its colours from the store leaves
  // them empty.
  EXPECT_TRUE(reused->randomColorArr.empty());
}

TEST_F(SetupTest, UnreadableOrShortStoredListsAreDrawnAgain) {
  LayerTypeData map = FixtureMap(2);
  std::string key = "COLOR_CONFIG_2_" + dg::Application::version();
  auto fresh = Load(map, 2);
  // The first text does not parse; the second does, but names two colours for five cars.
  for (const char* bad : {"{not json", R"({"target":[1,1]})"}) {
    store().SetString(key, bad);
    // Cleared in each round, so that the message of the first text cannot satisfy the check for
    // the second.
    log.Clear();
    auto level = Load(map, 2);
    EXPECT_EQ(Colors(*level), Colors(*fresh)) << bad;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "drawing the colours again")) << bad;
    // The bad text must also be replaced in the store, or the next load would meet it again.
    EXPECT_EQ(nlohmann::json::parse(store().GetString(key))["target"].get<std::vector<int32_t>>(), Colors(*fresh));
  }
}

TEST_F(SetupTest, TutorialLevelIsFixed) {
  // A list of the right length under level 0's own key, which must be ignored: the colours below
  // contain no 7.
  store().SetString("COLOR_CONFIG_0_" + dg::Application::version(), R"({"target":[7,7,7,7]})");
  auto level = Load(FixtureMap(0), 0);
  EXPECT_EQ(Colors(*level), (std::vector<int32_t>{4, 1, 3, 0}));  // Green, Yellow, Blue, Red
  std::map<ColorType, std::vector<int32_t>> groups = {
      {ColorType::Red, {10}},  {ColorType::Yellow, {6}}, {ColorType::LightBlue, {}}, {ColorType::Blue, {6}},
      {ColorType::Green, {4}}, {ColorType::Purple, {}},  {ColorType::Pink, {}},      {ColorType::Brown, {}}};
  EXPECT_EQ(level->colorPersonAmountArr, groups);
  // The four groups add up: 10 + 6 + 6 + 4.
  EXPECT_EQ(level->allPersonAmount2, 26);
  EXPECT_EQ(level->randomWeightMinCount, 2);  // Mode_1
}

TEST_F(SetupTest, CarWithoutColourIsLoggedAndLeftOutOfTheCounts) {
  // Level 4's only range covers the first half of the car list.
  auto level = Load(Row(4), 4);
  // Four cars stand at 25, 50, 75 and 100 percent, so the last two fall outside the range.
  EXPECT_EQ(level->carInfoList[2]->color, ColorType::None);
  EXPECT_EQ(level->carInfoList[3]->color, ColorType::None);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Level 4: car Normal_4_2 has no colour"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Level 4: car Normal_4_3 has no colour"));
  // Two coloured cars of 6 seats; the other two would make it 24.
  EXPECT_EQ(level->allPersonAmount2, 12);
  int32_t perColour = 0;
  for (int32_t n : level->colorPersonArr) perColour += n;
  EXPECT_EQ(perColour, 12);

  // The level still plays to its end.
  for (int i = 0; i < 40; ++i) level->CreateDragon();
  EXPECT_TRUE(level->personInfoList[0].back()->IsEnd);
  EXPECT_EQ(level->personInfoList[0].size(), 12u + 2u);
}

TEST_F(SetupTest, FixtureMapSevenMatchesTheWorkedOutSequence) {
  std::vector<int32_t> passengers;
  std::vector<size_t> groupEnds;
  // Subscribed before Load, so that nothing raised while loading is missed.
  mgr->CreateDragon.Add([&](PersonInfo& p, bool first) {
    EXPECT_TRUE(first);
    // Taken before the passenger is appended, so it is the zero-based index of the group's last
    // member.
    if (p.IsGroupEnd) groupEnds.push_back(passengers.size());
    passengers.push_back(static_cast<int32_t>(p.Color));
  });
  auto level = Load(FixtureMap(7), 7);
  std::vector<int32_t> paths;
  for (const BusInfo* car : level->carInfoList) paths.push_back(car->Path);
  // The last five are the car park's queue at 4, 5 and 6 and the two conveyor cars at 99; the
  // twelve before them come from the map.
  EXPECT_EQ(paths, (std::vector<int32_t>{1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 5, 6, 99, 99}));
  EXPECT_EQ(Colors(*level), (std::vector<int32_t>{1, 0, 2, 3, 2, 0, 2, 1, 5, 2, 4, 3, 4, 2, 3, 5, 3}));
  std::map<ColorType, std::vector<int32_t>> groups = {{ColorType::Red, {2, 2, 1, 1, 3, 1}},
                                                      {ColorType::Yellow, {4, 5, 1, 3, 1}},
                                                      {ColorType::LightBlue, {10, 6, 1, 1, 3, 1, 3, 1, 1, 1, 4, 2}},
                                                      {ColorType::Blue, {1, 1, 2, 2, 2, 1, 2, 1, 9, 1, 1, 3}},
                                                      {ColorType::Green, {4, 4}},
                                                      {ColorType::Purple, {5, 1, 2, 2, 4, 1, 1}},
                                                      {ColorType::Pink, {}},
                                                      {ColorType::Brown, {}}};
  EXPECT_EQ(level->colorPersonAmountArr, groups);
  for (int i = 0; i < 40; ++i) level->CreateDragon();
  // The colours use up their groups above from the front: Yellow 4, Blue 1, Red 2, Red 2, Yellow
  // 5, LightBlue 10 and so on. Two groups of one colour may follow each other, as Red's do, so
  // only the group ends tell them apart: 3, 4, 6, 8, 13, 23.
  EXPECT_EQ(passengers, (std::vector<int32_t>{1, 1, 1, 1, 3, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2,
                                              2, 2, 2, 2, 0, 1, 2, 2, 2, 2, 2, 2, 1, 1, 1, 0, 2, 2, 3}));
  EXPECT_EQ(groupEnds, (std::vector<size_t>{3, 4, 6, 8, 13, 23, 24, 25, 31, 34, 35, 36, 37, 38}));
}

}  // namespace
