// Blocking depths from the cars' footprints, and the guard against cars blocking each other.
#include <gtest/gtest.h>

#include "levelmodel/support/LevelModelTest.h"

namespace {

using namespace Varnel;
using ColorType = Varnel::ColorType;  // the model's colours, not the battle's

class PathTest : public dgtest::EngineTest {
 protected:
  BusInfo& Car(float x, float z, float rotationY = 0, BusSize size = BusSize::Little) {
    BusInfo& car = level.CreateBus("Normal_0_" + std::to_string(level.carInfoList.size()));
    car.SetSize(size);
    car.pos = dg::Vector3(x, 0, z);
    car.rotation = dg::Quaternion::Euler(0, rotationY, 0);
    level.SetCarInfo(car, true);
    return car;
  }
  LevelInfo level;
};

TEST_F(PathTest, DepthExamples) {
  BusInfo& front = Car(0, 3);
  BusInfo& rear = Car(0, 0);
  BusInfo& aside = Car(2, 3);
  EXPECT_EQ(level.GetPath(rear), 2);  // the corridor sides cross the front car's widened edge
  EXPECT_EQ(front.Path, 1);           // measured on the way, and stored
  EXPECT_EQ(level.GetPath(front), 1);
  EXPECT_EQ(level.GetPath(aside), 1);

  LevelInfo lone;
  BusInfo& only = lone.CreateBus("Normal_0_0");
  lone.SetCarInfo(only, true);
  EXPECT_EQ(lone.GetPath(only), 1);
}

TEST_F(PathTest, BlockersAddTheirDepthsWithRepetition) {
  BusInfo& a = Car(0, 6);
  BusInfo& b = Car(0, 3);
  BusInfo& c = Car(0, 0);
  EXPECT_EQ(level.GetPath(c), 1 + level.GetPath(b) + level.GetPath(a));  // 1 + 2 + 1
  EXPECT_EQ(c.Path, 4);
}

TEST_F(PathTest, CarsOutOfPlaySamePlaceOrConveyorNeverBlock) {
  BusInfo& rear = Car(0, 0);
  BusInfo& parked = Car(0, 3);
  BusInfo& gone = Car(0, 5);
  BusInfo& conveyor = Car(0, 7);
  BusInfo& twin = Car(0, 0);
  parked.State = BusState::InPark;
  gone.IsAcitve = false;
  conveyor.IsTransportCar = true;
  EXPECT_EQ(level.GetOtherCarsByDistance(rear), std::vector<BusInfo*>{});
  EXPECT_EQ(level.GetPath(rear), 1);
  EXPECT_EQ(level.GetPath(twin), 1);
  EXPECT_EQ(level.GetPath(parked), 1);  // not waiting: 1, and nothing stored
  EXPECT_EQ(parked.Path, 0);
}

TEST_F(PathTest, OthersComeNearestFirstInListOrderAmongEquals) {
  BusInfo& t = Car(0, 0);
  BusInfo& far = Car(0, 5);
  BusInfo& nearLeft = Car(-2, 0);
  BusInfo& nearRight = Car(2, 0);
  EXPECT_EQ(level.GetOtherCarsByDistance(t), (std::vector<BusInfo*>{&nearLeft, &nearRight, &far}));
}

TEST_F(PathTest, SharedIdentitiesShareCornersAndNeverBlockEachOther) {
  // Two cars with one identity: the second is measured with the corners cached for the first.
  BusInfo& blocker = Car(0, 3);
  BusInfo& first = level.CreateBus("Carpark_0_0");
  first.SetSize(BusSize::Little);
  first.pos = dg::Vector3(5, 0, 0);  // clear of everything
  level.SetCarInfo(first, false);
  BusInfo& second = level.CreateBus("Carpark_0_0");
  second.SetSize(BusSize::Little);
  second.pos = dg::Vector3(0, 0, 0);  // behind the blocker
  level.SetCarInfo(second, false);
  EXPECT_EQ(level.GetPath(first), 1);
  EXPECT_EQ(level.GetPath(second), 1);  // its corridor is the first one's
  EXPECT_EQ(level.carMap.count("Carpark_0_0"), 1u);
  (void)blocker;
}

TEST_F(PathTest, CycleCountsTheCarBeingMeasuredAsNotBlockingAndLogsOnce) {
  BusInfo& north = Car(0, 0, 0);       // faces +Z, towards south
  BusInfo& south = Car(0, 3, 180);     // faces -Z, towards north
  EXPECT_EQ(level.GetPath(north), 2);  // south counts, its own wait for north does not
  EXPECT_EQ(south.Path, 1);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "block each other in a cycle"), 1u);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Normal_0_0 -> Normal_0_1 -> Normal_0_0"));

  // Measuring again (as every move into a park does) finishes without a second log.
  north.Path = 0;
  south.Path = 0;
  EXPECT_EQ(level.GetPath(south), 2);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "block each other in a cycle"), 1u);
}

TEST_F(PathTest, LongerCycleFinishes) {
  // Three cars at the corners of a triangle, each facing the next.
  BusInfo& a = Car(0, 0, 90);   // faces +X towards b
  BusInfo& b = Car(4, 0, 315);  // faces up-left towards c
  BusInfo& c = Car(2, 2, 225);  // faces down-left towards a
  int32_t depth = level.GetPath(a);
  EXPECT_GE(depth, 1);
  EXPECT_NE(b.Path, 0);
  EXPECT_NE(c.Path, 0);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "block each other in a cycle"), 1u);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Normal_0_0 -> Normal_0_1 -> Normal_0_2 -> Normal_0_0"));
}

TEST_F(PathTest, ManyCyclesAreReportedOncePerLevelWithABoundedMessage) {
  // Pairs of cars facing each other, far enough apart not to meet: each pair is a cycle.
  std::vector<BusInfo*> norths;
  for (int i = 0; i < 300; ++i) {
    norths.push_back(&Car(100.0f * static_cast<float>(i), 0, 0));
    Car(100.0f * static_cast<float>(i), 3, 180);
  }
  for (BusInfo* car : norths) EXPECT_EQ(level.GetPath(*car), 2);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "block each other in a cycle"), 1u);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "further cycles of this level are not reported"));
  EXPECT_LT(log.entries().front().text.size(), 400u);
}

}  // namespace
