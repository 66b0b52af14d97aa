// What play changes: parks, shots, removed passengers, Sort and revive.
#include <gtest/gtest.h>

#include "levelmodel/support/BareLevel.h"
#include "support/EngineTest.h"

namespace {

using namespace Varnel;
using ColorType = Varnel::ColorType;  // the model's colours, not the battle's
using lmtest::BareLevel;

// Applies the moves of play to small levels built by hand and checks the state left behind by
// cars, parks and passengers. ClearColor and Revive work on three linked counters:
// colorPersonAmountArr holds the group sizes of a colour, colorPersonIndexArr the next group to
// use, and currentPersonColorAmount the passengers already accounted for. Those cases set the
// counters directly, so their starting values have to fit together as they would in play.
class PlayTest : public dgtest::EngineTest {};

TEST_F(PlayTest, CarMoveOutFillsActiveParksInOrder) {
  BareLevel level;
  level.GetParkInfo(1)->IsActive = false;
  std::vector<int32_t> got;
  for (int i = 0; i < 6; ++i) {
    BusInfo& car = level.AddCar(ColorType::Red);
    ParkInfo* park = level.CarMoveOut(car);
    got.push_back(park ? park->ParkIndex : -1);
    EXPECT_EQ(car.State, park ? BusState::InPark : BusState::Idle);
  }
  // Park 1 is inactive and gets skipped, so five cars fill the rest; the sixth finds no park, gets
  // null and stays Idle.
  EXPECT_EQ(got, (std::vector<int32_t>{0, 2, 3, 4, 5, -1}));
}

TEST_F(PlayTest, CarMoveOutIntoAGivenParkTakesThatParkOrSaysWhyNot) {
  BareLevel level;
  BusInfo& first = level.AddCar(ColorType::Red);
  EXPECT_EQ(level.CarMoveOut(first, *level.GetParkInfo(3)), level.GetParkInfo(3));
  EXPECT_EQ(first.State, BusState::InPark);
  // A park still holding a car keeps it; the newcomer takes the first free park.
  BusInfo& second = level.AddCar(ColorType::Blue);
  EXPECT_EQ(level.CarMoveOut(second, *level.GetParkInfo(3)), level.GetParkInfo(0));
  EXPECT_EQ(level.GetParkInfo(3)->CarInfo, &first);
  EXPECT_EQ(level.GetParkInfo(0)->CarInfo, &second);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "park 3 still holds a car"));
}

TEST_F(PlayTest, LastShotFreesThePark) {
  BareLevel level;
  BusInfo& car = level.AddCar(ColorType::Red, BusSize::Little);
  ParkInfo* park = level.CarMoveOut(car);
  // A Little car has four seats, so three shots leave one and the car keeps its park; the fourth
  // ends its part in play and clears the park's pointer.
  for (int i = 0; i < 3; ++i) level.BulletShoot(car);
  EXPECT_EQ(car.State, BusState::InPark);
  EXPECT_EQ(car.EmptySeatAmount, 1);
  EXPECT_EQ(park->CarInfo, &car);
  level.BulletShoot(car);
  EXPECT_EQ(car.State, BusState::None);
  EXPECT_FALSE(car.IsAcitve);
  EXPECT_EQ(car.EmptySeatAmount, 0);
  EXPECT_EQ(park->CarInfo, nullptr);
}

// A hit passenger is only flagged inactive and its list entry remains, so code that walks the list
// has to check IsActive.
TEST_F(PlayTest, DestroyedPassengerStaysInItsList) {
  BareLevel level;
  PersonInfo& p = level.AddPassenger(ColorType::Red);
  p.IsBulletTarget = true;
  level.BulletAttackDragon(p);
  EXPECT_FALSE(p.IsActive);
  EXPECT_FALSE(p.IsBulletTarget);
  EXPECT_EQ(level.personInfoList[0].back(), &p);
}

// Starting from {3, 4, 2} at group 1, clearing 5 takes all 4 there and 1 from the next, giving {3,
// 0, 1}. Clearing 9 from group 2 finds just 2 and stops at zero, yet the counter still rises by
// the full 9.
TEST_F(PlayTest, ClearColorEmptiesGroupsFromTheNextOne) {
  struct Case {
    int32_t index, count;
    std::vector<int32_t> groups;
  } cases[] = {
      {1, 5, {3, 0, 1}},
      {0, 5, {0, 2, 2}},
      {0, 0, {3, 4, 2}},
      {2, 9, {3, 4, 0}},
  };
  for (const Case& c : cases) {
    BareLevel level;
    level.colorPersonAmountArr[ColorType::Red] = {3, 4, 2};
    level.colorPersonIndexArr[0] = c.index;
    level.ClearColor(ColorType::Red, c.count);
    EXPECT_EQ(level.colorPersonAmountArr[ColorType::Red], c.groups) << c.index << "/" << c.count;
    EXPECT_EQ(level.currentPersonColorAmount[0], c.count);
    // The cursor stays where it was even when its group is now empty; passenger creation steps
    // over empty groups.
    EXPECT_EQ(level.colorPersonIndexArr[0], c.index);
  }
}

TEST_F(PlayTest, SortRegroupsLivePassengersHeaviestColourFirst) {
  BareLevel level;
  for (ColorType c : {ColorType::Red, ColorType::Blue, ColorType::Red, ColorType::Blue}) level.AddPassenger(c);
  // Index 3 is Blue and index 0 is Red, so Blue takes the front places although a Red passenger
  // stood first.
  level.allWeight[3] = 50;
  level.allWeight[0] = 10;
  level.FuncSort();
  std::vector<ColorType> colors;
  for (const PersonInfo* p : level.personInfoList[0])
    if (!p->IsStart) colors.push_back(p->Color);
  EXPECT_EQ(colors, (std::vector<ColorType>{ColorType::Blue, ColorType::Blue, ColorType::Red, ColorType::Red}));
}

TEST_F(PlayTest, SortInterleavesDragonsAndLeavesTargetsAlone) {
  BareLevel level(true);
  PersonInfo& a = level.AddPassenger(ColorType::Red, 0);
  PersonInfo& targeted = level.AddPassenger(ColorType::Yellow, 0);
  // A passenger with a bullet on its way must keep its colour, so Sort neither recolours it nor
  // counts its Yellow among the colours to hand out.
  targeted.IsBulletTarget = true;
  PersonInfo& b = level.AddPassenger(ColorType::Green, 1);
  PersonInfo& c = level.AddPassenger(ColorType::Green, 1);
  level.allWeight[4] = 9;  // Green heaviest, then Red (lowest colour among the zeros)
  level.FuncSort();
  // Visiting order a, b, (targeted), c: two Greens, then Red.
  EXPECT_EQ(a.Color, ColorType::Green);
  EXPECT_EQ(b.Color, ColorType::Green);
  EXPECT_EQ(c.Color, ColorType::Red);
  EXPECT_EQ(targeted.Color, ColorType::Yellow);
}

// Both groups, 3 and 4, have been used. Live passengers are handed back from the last used group:
// of 5, four fill group 1 and one goes to group 0, giving {1, 4} and cursor 0. With 2, group 1
// becomes 2 and the cursor stops there, leaving group 0 as it was.
TEST_F(PlayTest, ReviveHandsLivePassengersBackToTheirGroups) {
  struct Case {
    int32_t live;
    std::vector<int32_t> groups;
    int32_t index;
  } cases[] = {{5, {1, 4}, 0}, {4, {0, 4}, 0}, {2, {3, 2}, 1}, {7, {3, 4}, 0}};
  for (const Case& c : cases) {
    BareLevel level;
    level.colorPersonAmountArr[ColorType::Red] = {3, 4};
    level.colorPersonIndexArr[0] = 2;
    level.currentPersonColorAmount[0] = 7;
    for (int i = 0; i < c.live; ++i) {
      PersonInfo& p = level.CreatePersonInfo();
      level.personInfoList[0].push_back(&p);
    }
    PersonInfo& end = level.CreatePersonInfo();
    // The end marker must not be counted as a live passenger, and Revive has to remove it from the
    // list as well.
    end.IsEnd = true;
    level.personInfoList[0].push_back(&end);
    level.uiShowPersonAmount = 40;

    level.Revive();
    EXPECT_EQ(level.colorPersonAmountArr[ColorType::Red], c.groups) << c.live;
    EXPECT_EQ(level.colorPersonIndexArr[0], c.index) << c.live;
    EXPECT_EQ(level.currentPersonColorAmount[0], 7 - c.live);
    EXPECT_EQ(level.personInfoList[0].size(), 1u);  // the head marker only
    // The quota drops from 40 to 1 to match the head marker that is left.
    EXPECT_EQ(level.uiShowPersonAmount, 1);
    EXPECT_TRUE(level.isRevive);
  }
}

TEST_F(PlayTest, ReviveKeepsDestroyedPassengersAndUnlocksOnePark) {
  BareLevel level;
  // Of the two locked parks, only the one with the lower index is opened.
  level.GetParkInfo(2)->IsActive = false;
  level.GetParkInfo(4)->IsActive = false;
  level.colorPersonAmountArr[ColorType::Red] = {2};
  level.colorPersonIndexArr[0] = 1;
  level.AddPassenger(ColorType::Red).Clear();
  level.AddPassenger(ColorType::Red);
  level.Revive();
  EXPECT_TRUE(level.GetParkInfo(2)->IsActive);
  EXPECT_FALSE(level.GetParkInfo(4)->IsActive);
  // The head marker and the destroyed passenger remain; the live one went back to its group, which
  // therefore owes 1 instead of 2.
  EXPECT_EQ(level.personInfoList[0].size(), 2u);
  EXPECT_EQ(level.colorPersonAmountArr[ColorType::Red], (std::vector<int32_t>{1}));
}

TEST_F(PlayTest, ReviveWithNoGroupToWalkBackLogs) {
  BareLevel level;
  // Both groups are empty, so the live passenger has no group to return to; the error is logged
  // and the cursor keeps its value of 2.
  level.colorPersonAmountArr[ColorType::Pink] = {0, 0};
  level.colorPersonIndexArr[6] = 2;
  level.AddPassenger(ColorType::Pink);
  level.Revive();
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "复活索引错误:Pink"));
  EXPECT_EQ(level.colorPersonIndexArr[6], 2);
}

}  // namespace
