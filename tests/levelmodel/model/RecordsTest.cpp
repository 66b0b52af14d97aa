// Car, park and car park records and the level's lookups.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "levelmodel/model/LevelInfo.h"
#include "support/EngineTest.h"

namespace {

using namespace Varnel;
using ColorType = Varnel::ColorType;  // the model's colours, not the battle's

// Builds single cars, parks, car parks and a conveyor by hand, without loading a map, and checks
// how they change and how a level finds them. Car state drives the rest: a park counts as used
// while its car is in play, and a car park counts the cars still waiting. The tests share no level
// or car, and the fixture adds nothing to EngineTest, whose captured log the lookup test reads.
class RecordsTest : public dgtest::EngineTest {};

TEST_F(RecordsTest, SetSize) {
  struct Case {
    int32_t size;
    int32_t seats;
    float height;
  } cases[] = {{1, 4, 0.7f}, {2, 6, 1.05f}, {3, 10, 1.5f}, {7, 0, 1.0f}, {0, 0, 1.0f}};
  for (const Case& c : cases) {
    BusInfo car("c");
    // The last two cases fall back to no seats and height 1, yet Size keeps the number as given.
    car.SetSize(static_cast<BusSize>(c.size));
    EXPECT_EQ(static_cast<int32_t>(car.Size), c.size);
    EXPECT_EQ(car.SeatAmount, c.seats) << c.size;
    EXPECT_EQ(car.EmptySeatAmount, c.seats) << c.size;
    EXPECT_FLOAT_EQ(car.Height, c.height) << c.size;
    EXPECT_FLOAT_EQ(car.Width, 0.7f);
    EXPECT_EQ(car.State, BusState::Idle);
    EXPECT_TRUE(car.IsAcitve);
  }
}

TEST_F(RecordsTest, ShootFillsSeatsAndTheLastTakesTheCarOut) {
  BusInfo car("c");
  car.SetSize(BusSize::Little);
  // Overrides the 4 seats SetSize gave, so the shot leaves 2 and the car must stay in play.
  car.EmptySeatAmount = 3;
  car.Shoot();
  EXPECT_EQ(car.EmptySeatAmount, 2);
  EXPECT_EQ(car.State, BusState::Idle);
  EXPECT_TRUE(car.IsAcitve);
  car.EmptySeatAmount = 1;
  car.Shoot();
  EXPECT_EQ(car.EmptySeatAmount, 0);
  EXPECT_EQ(car.State, BusState::None);
  EXPECT_FALSE(car.IsAcitve);
}

TEST_F(RecordsTest, ParkHoldsOneCarUntilItLeavesPlay) {
  BusInfo car("c");
  ParkInfo park(2);
  EXPECT_FALSE(park.IsUsing());
  park.SetCar(&car);
  park.Refresh();
  EXPECT_TRUE(park.IsUsing());
  // The park still holds the pointer, so it is the cleared car's state that must free it on
  // Refresh.
  car.Clear();
  park.Refresh();
  EXPECT_FALSE(park.IsUsing());
  park.IsActive = false;
  park.Unlock();
  EXPECT_TRUE(park.IsActive);
}

TEST_F(RecordsTest, CarParkCountsWaitingCarsInFront) {
  LevelInfo level;
  CarParkItemInfo& carPark = level.CreateCarPark();
  carPark.Init(&level, {1, 2, 3}, nullptr, 0);
  EXPECT_EQ(carPark.GetCarCount(), 3);
  ASSERT_EQ(carPark.carInfoList.size(), 3u);
  // Car 0 no longer waits, so car 2 has just car 1 ahead of it and car 1 has none.
  carPark.carInfoList[0]->State = BusState::InPark;
  EXPECT_EQ(carPark.ForwardCarCount(carPark.carInfoList[2]), 1);
  EXPECT_EQ(carPark.ForwardCarCount(carPark.carInfoList[1]), 0);
  BusInfo stranger("x");
  EXPECT_EQ(carPark.ForwardCarCount(&stranger), 2);  // all waiting cars

  CarParkItemInfo& unbuilt = level.CreateCarPark();
  unbuilt.config = {1, 1, 2};
  EXPECT_EQ(unbuilt.GetCarCount(), 3);  // the configuration counts, not the cars
}

TEST_F(RecordsTest, IndexLookupsPastTheEndLogAndYieldNone) {
  LevelInfo level;
  CarParkItemInfo& carPark = level.CreateCarPark();
  carPark.Init(&level, {1}, nullptr, 0);
  level.SetCarPark(carPark);
  TransportInfo transport;
  transport.Init(&level, {2});

  // The car park and the conveyor hold one car each, so index 1 is the first past the end. No map
  // car was registered, so index 0 already fails for GetNormalCarInfo.
  EXPECT_EQ(carPark.GetCarInfo(1), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "车库获取车辆超出索引"));
  EXPECT_EQ(transport.GetCarInfo(1), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "传送带获取车辆超出索引"));
  EXPECT_EQ(level.GetNormalCarInfo(0), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "获取车辆超出索引"));
  EXPECT_EQ(level.GetCarpark(1), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "获取车库超出索引"));
  size_t errors = log.entries().size();
  EXPECT_EQ(level.GetParkInfo(0), nullptr);
  EXPECT_EQ(log.entries().size(), errors);  // parks are looked up without a log

  EXPECT_EQ(carPark.GetCarInfo(0), level.GetCarInfo("Carpark_0_0"));
  // Conveyor cars carry the fixed depth 99 instead of one worked out from the cars in front.
  EXPECT_EQ(transport.GetCarInfo(0)->Path, 99);
  EXPECT_TRUE(transport.GetCarInfo(0)->IsTransportCar);
  EXPECT_EQ(level.GetCarInfo("nope"), nullptr);
}

TEST_F(RecordsTest, SaveKeyJoinsBaseLevelAndVersion) {
  LevelInfo level;
  level.LevelID = 12;
  EXPECT_EQ(level.GetSaveKey(LevelInfo::COLOR_CONFIG), "COLOR_CONFIG_12_" + dg::Application::version());
}

}  // namespace
