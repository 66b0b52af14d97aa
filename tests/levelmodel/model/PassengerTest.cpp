// The passenger sequence: quota, groups, the two-dragon split, weighted and hard draws.
#include <gtest/gtest.h>

#include "levelmodel/random/RandomMgr.h"
#include "levelmodel/support/BareLevel.h"
#include "levelmodel/support/LevelModelTest.h"

namespace {

using namespace Varnel;
using ColorType = Varnel::ColorType;  // the model's colours, not the battle's
using lmtest::BareLevel;

// Drives the passenger sequence through CreateDragon and CreatePerson and checks the lists, quota
// and group cursors they leave behind; other cases call the colour draw, the hard point windows
// and the weight updates directly. Listen has to run before passengers are created, because the
// created list records nothing raised earlier. The draws use the global RandomMgr, so a case that
// expects a drawn value either seeds it or leaves a single colour with weight.
class PassengerTest : public lmtest::LevelModelTest {
 protected:
  struct Created {
    ColorType color;
    bool first;
    bool groupEnd;
    bool operator==(const Created&) const = default;
  };
  // The level holds a plain pointer to the fixture's event, which stays valid because the fixture
  // outlives a level local to the test.
  void Listen(LevelInfo& level) {
    level.createDragonEvent = &event;
    // Copies the values at the moment of the event, so later changes to the passenger do not alter
    // the record.
    event.Add([this](PersonInfo& p, bool first) { created.push_back({p.Color, first, p.IsGroupEnd}); });
  }
  CreateDragonEvent event;
  std::vector<Created> created;
};

TEST_F(PassengerTest, OneDragonFirstRequestOnlyRaisesTheQuota) {
  auto level = Load(FixtureMap(2), 2);
  std::vector<int32_t> seen;
  mgr->CreateDragon.Add([&](PersonInfo& p, bool) { seen.push_back(static_cast<int32_t>(p.Color)); });
  level->CreateDragon();
  EXPECT_EQ(level->uiShowPersonAmount, 1);
  // The one entry is the head marker, which already meets the quota of 1, so the first request
  // creates nobody.
  EXPECT_EQ(level->personInfoList[0].size(), 1u);
  EXPECT_TRUE(seen.empty());
  level->CreateDragon();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(level->personInfoList[0].size(), 1 + seen.size());
  EXPECT_TRUE(level->personInfoList[0].back()->IsGroupEnd);
  for (int32_t c : seen) EXPECT_EQ(c, seen.front());  // one group, one colour
}

// The group of three alternates between the dragons: first, second, first. With a head marker in
// each list that makes 1 + 2 and 1 + 1 entries, and only the third passenger closes the group.
TEST_F(PassengerTest, TwoDragonsShareAGroup) {
  BareLevel level(true);
  Listen(level);
  level.Owe(ColorType::Blue, {3});
  level.uiShowPersonAmount = 2;  // the two head markers
  level.CreateDragon();
  EXPECT_EQ(created, (std::vector<Created>{{ColorType::Blue, true, false},
                                           {ColorType::Blue, false, false},
                                           {ColorType::Blue, true, true}}));
  EXPECT_EQ(level.personInfoList[0].size(), 3u);
  EXPECT_EQ(level.personInfoList[1].size(), 2u);
  EXPECT_EQ(level.curCreatePersonAmount, 0);
}

TEST_F(PassengerTest, EmptiedGroupIsSkipped) {
  BareLevel level;
  Listen(level);
  // The first group holds nobody, so the cursor has to step over it; it ends at 2, past both
  // groups, with two passengers counted.
  level.Owe(ColorType::Pink, {0, 2});
  level.uiShowPersonAmount = 2;
  level.CreatePerson();
  EXPECT_EQ(created.size(), 2u);
  EXPECT_EQ(level.colorPersonIndexArr[6], 2);
  EXPECT_EQ(level.currentPersonColorAmount[6], 2);
}

TEST_F(PassengerTest, EndMarkersOnceEveryPassengerExists) {
  BareLevel level(true);
  Listen(level);
  level.Owe(ColorType::Red, {1});
  level.uiShowPersonAmount = 2;
  level.CreateDragon();
  ASSERT_EQ(created.size(), 1u);
  // The only passenger owed exists by now, so this call appends an end marker to each list; the
  // third call below must then change nothing.
  level.CreateDragon();
  ASSERT_TRUE(level.personInfoList[0].back()->IsEnd);
  ASSERT_TRUE(level.personInfoList[1].back()->IsEnd);
  size_t len0 = level.personInfoList[0].size(), len1 = level.personInfoList[1].size();
  int32_t quota = level.uiShowPersonAmount;
  level.CreateDragon();
  EXPECT_EQ(level.personInfoList[0].size(), len0);
  EXPECT_EQ(level.personInfoList[1].size(), len1);
  EXPECT_EQ(level.uiShowPersonAmount, quota);
  EXPECT_EQ(created.size(), 1u);  // markers raise no event
}

// The weights add up to 40. Seed 7 gives about 19.6, which falls within the 30 of index 2. Seed 0
// gives about 33.3, which passes those 30 and the empty index 1 and lands on index 0; a walk from
// the front would have ended on index 2 there.
TEST_F(PassengerTest, WeightedDrawWalksFromTheLastIndex) {
  // Seeds 7 and 0 of the level generator start with 0.4906 and 0.8336.
  struct Case {
    int32_t levelSeed;
    int32_t expected;
  } cases[] = {{7, 2}, {0, 0}};
  for (const Case& c : cases) {
    BareLevel level(false, 3);
    // Seeded after the level is built, so that nothing done during construction can shift the
    // first number drawn.
    RandomMgr::Init(c.levelSeed);
    std::vector<int32_t> weights = {10, 0, 30};
    EXPECT_EQ(level.RandomByWeight({0, 1, 2}, weights), c.expected) << c.levelSeed;
  }
}

TEST_F(PassengerTest, DrawKeepsTheLeastWantedColourAtAHardPoint) {
  BareLevel level;
  level.AddCar(ColorType::Red);
  // A window from 0 to 100 holds whatever progress the level has, so the next draw is a hard one.
  level.hardPoints = {{0, 100}};
  std::vector<int32_t> values = {0, 1, 2, 3, 4, 5, 6, 7};
  std::vector<int32_t> weights = {0, 5, 3, 0, 0, 0, 0, 0};
  EXPECT_EQ(level.RandomByWeight(values, weights), 2);
  // The draw edits the caller's weights: of the nonzero 5 and 3 only the smaller survives, which
  // leaves colour 2 as the sole candidate.
  EXPECT_EQ(weights, (std::vector<int32_t>{0, 0, 3, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Message, "触发卡点: [0, 100]"));

  // In revive mode the window is used up but the draw stays normal.
  BareLevel revived;
  revived.AddCar(ColorType::Red);
  revived.hardPoints = {{0, 100}};
  revived.isRevive = true;
  weights = {0, 5, 3, 0, 0, 0, 0, 0};
  revived.RandomByWeight(values, weights);
  EXPECT_EQ(weights, (std::vector<int32_t>{0, 5, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(revived.hardPointsIndexs, (std::vector<int32_t>{0}));
}

TEST_F(PassengerTest, MinCountDropsTheLightestColours) {
  BareLevel level;
  // The count says how many colours are dropped, not how many are kept: with 2, the weights 1 and
  // 2 become zero and six colours remain.
  level.randomWeightMinCount = 2;  // Mode_1
  std::vector<int32_t> weights = {1, 2, 3, 4, 5, 6, 7, 8};
  level.RandomByWeight({0, 1, 2, 3, 4, 5, 6, 7}, weights);
  EXPECT_EQ(weights, (std::vector<int32_t>{0, 0, 3, 4, 5, 6, 7, 8}));

  BareLevel all;
  weights = {1, 2, 3, 4, 5, 6, 7, 8};
  all.RandomByWeight({0, 1, 2, 3, 4, 5, 6, 7}, weights);
  EXPECT_EQ(weights, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(PassengerTest, AllWeightsZeroPicksAnOwedColourWithOneDraw) {
  BareLevel level;
  level.Owe(ColorType::LightBlue, {2}, 0);
  level.Owe(ColorType::Purple, {1}, 0);
  RandomMgr::Init(7);
  // With no weight to walk, the choice falls to the colours that still owe passengers, here 2 and
  // 5.
  std::vector<int32_t> weights(8, 0);
  EXPECT_EQ(level.RandomByWeight({0, 1, 2, 3, 4, 5, 6, 7}, weights), 2);  // 2 x 0.4906 -> 0
  // A further draw would shift every number taken from this generator afterwards.
  EXPECT_EQ(RandomMgr::random.NextRaw(), 429951835);                      // exactly one draw used
}

// The 0 returned for unequal lengths is also a valid value, so only the warning tells the two
// apart.
TEST_F(PassengerTest, MismatchedInputWarns) {
  BareLevel level;
  std::vector<int32_t> weights = {1, 2};
  EXPECT_EQ(level.RandomByWeight({0, 1, 2}, weights), 0);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Warning, "随机选择输入不合法: values.length != weights.length"));
}

TEST_F(PassengerTest, HardPointWindowsFireOncePerLevel) {
  BareLevel level;
  for (int i = 0; i < 20; ++i) level.AddCar(ColorType::Red);
  level.hardPoints = {{20, 25}};
  // Four of twenty cars parked is 20 percent, which already lies in the window because its lower
  // bound counts.
  for (int i = 0; i < 4; ++i) level.carInfoList[static_cast<size_t>(i)]->State = BusState::InPark;
  EXPECT_TRUE(level.GetLevelProgressByCar());
  EXPECT_EQ(log.Count(dg::LogLevel::Message, "触发卡点: [20, 25]"), 1u);
  // Five cars make 25 percent, still inside the window, but it has been used up.
  level.carInfoList[4]->State = BusState::InPark;
  EXPECT_FALSE(level.GetLevelProgressByCar());

  BareLevel modeSeven;
  for (int i = 0; i < 20; ++i) modeSeven.AddCar(ColorType::Red);
  modeSeven.SetDifficultyMode(DifficultyModeType::Mode_7);
  // Cars that have left play count as progress just like parked ones.
  for (int i = 0; i < 4; ++i) modeSeven.carInfoList[static_cast<size_t>(i)]->State = BusState::None;
  EXPECT_TRUE(modeSeven.GetLevelProgressByCar());  // 20 lies in [15, 20] ...
  // One call uses up one window, so a value shared by two neighbouring windows fires twice.
  EXPECT_TRUE(modeSeven.GetLevelProgressByCar());  // ... and in [20, 25]
  EXPECT_FALSE(modeSeven.GetLevelProgressByCar());
  EXPECT_EQ(modeSeven.hardPointsIndexs, (std::vector<int32_t>{1, 2}));

  // In single precision 3 of 20 is a hair above 15, so [10, 15] does not hold it.
  BareLevel single;
  for (int i = 0; i < 20; ++i) single.AddCar(ColorType::Red);
  single.hardPoints = {{10, 15}};
  for (int i = 0; i < 3; ++i) single.carInfoList[static_cast<size_t>(i)]->State = BusState::None;
  EXPECT_FALSE(single.GetLevelProgressByCar());
}

TEST_F(PassengerTest, WaitingCarsWeighByDepth) {
  BareLevel level;
  // The list covers six depths; the seventh car lies beyond it and weighs 1 per seat.
  level.SetDifficultyMode(DifficultyModeType::Mode_4);  // 20, 10, 10, 1, 1, 1
  CarParkItemInfo& carPark = level.CreateCarPark();
  carPark.Init(&level, {1, 1, 1, 1, 1, 1, 1}, nullptr, 0);
  level.SetCarPark(carPark);
  for (size_t i = 0; i < 7; ++i)
    carPark.carInfoList[i]->color = i == 0 ? ColorType::Red : (i == 6 ? ColorType::Brown : ColorType::Green);
  level.UpdateCarWeight();
  EXPECT_EQ(carPark.carInfoList[6]->Path, 7);  // its own depth 1 plus six cars in front
  EXPECT_EQ(level.carWeight[7], 4);            // depth 7: 1 per seat
  EXPECT_EQ(level.carWeight[0], 80);           // depth 1: 20 per seat
  // Five green cars of four seats at depths 2 to 6 give 4 x 23 = 92.
  EXPECT_EQ(level.carWeight[4], 4 * (10 + 10 + 1 + 1 + 1));

  level.carWeightList = {0};
  level.UpdateCarWeight();
  EXPECT_EQ(level.carWeight[0], 4);  // an entry 0 weighs 1 in play
}

TEST_F(PassengerTest, ParkedCarsPullAndChainColoursPush) {
  BareLevel level;
  BusInfo& car = level.AddCar(ColorType::Yellow, BusSize::Middle);
  level.CarMoveOut(car);
  car.Shoot();
  level.AddPassenger(ColorType::Blue);
  level.AddPassenger(ColorType::Blue).Clear();
  level.UpdateParkingWeight();
  level.UpdateSortWeight();
  // Each empty seat pulls with 20: the shot leaves five seats free, so the weight is 100.
  EXPECT_EQ(level.parkingWeight[1], 20 * 5);
  EXPECT_EQ(level.sortWeight[3], 30);
  level.GetParkInfo(0)->IsActive = false;
  // The update rebuilds the weights rather than adding to them, so the car's earlier 100
  // disappears once its park is inactive.
  level.UpdateParkingWeight();
  EXPECT_EQ(level.parkingWeight[1], 0);
}

}  // namespace
