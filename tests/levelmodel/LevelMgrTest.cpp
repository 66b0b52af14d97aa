// The level model's manager: a scene singleton that builds levels and forwards play events.
#include "levelmodel/LevelMgr.h"

#include <gtest/gtest.h>

#include "levelmodel/config/DifficultyMode.h"
#include "levelmodel/support/LevelModelTest.h"

namespace {

using namespace Varnel;
using ColorType = Varnel::ColorType;  // the model's colours, not the battle's

// Checks the level model's manager as the single entry point through which play reaches the
// current level. The fixture supplies the manager and loads levels from fixture maps; without a
// load, the forwarding calls have no level to act on. The tests compare what the manager returns
// with what the level itself holds, then follow the effects of a call in the level's own records.
// Event listeners and the lifetime of a replaced level are covered as well.
class LevelMgrTest : public lmtest::LevelModelTest {};

TEST_F(LevelMgrTest, IsOneSceneComponent) {
  EXPECT_EQ(LevelMgr::Instance(), mgr);
  EXPECT_EQ(mgr->gameObject()->name(), "LevelMgr");
  DifficultyMode* mode = DifficultyMode::Instance();
  EXPECT_FLOAT_EQ(mode->DragonMoveSpeed, 1);
  EXPECT_FLOAT_EQ(mode->PrincessMoveSpeed, 1);
  EXPECT_FLOAT_EQ(mode->TurretShootSpeed, 1.5f);
}

// Ten forwarding calls are made and each must log exactly one error, hence the 10 below; a call
// added here raises that number. Lookups give null, and the records passed in stay as they were.
TEST_F(LevelMgrTest, ForwardsWithoutALevelLogAndDoNothing) {
  BusInfo car("x");
  PersonInfo person;
  EXPECT_EQ(mgr->CarMoveOut(car), nullptr);
  mgr->BulletShoot(car);
  mgr->BulletAttackDragon(person);
  mgr->ClearColor(ColorType::Red, 2);
  mgr->RefreshPark();
  EXPECT_EQ(mgr->GetCarInfo(0), nullptr);
  EXPECT_EQ(mgr->GetCarParkInfo(0), nullptr);
  EXPECT_EQ(mgr->GetTransprotInfo(), nullptr);
  mgr->DragonReorder();
  mgr->Revive();
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "no level is loaded"), 10u);
  EXPECT_EQ(car.EmptySeatAmount, 0);
  EXPECT_TRUE(person.IsActive);
}

TEST_F(LevelMgrTest, ForwardsReachTheCurrentLevel) {
  // The returned level is kept so that the manager's answers can be compared with the level's own,
  // by pointer: both must hand out the same record, not a copy.
  auto level = Load(FixtureMap(7), 7);
  BusInfo* front = mgr->GetCarInfo(0);
  ASSERT_EQ(front, level->GetNormalCarInfo(0));
  EXPECT_EQ(mgr->GetCarParkInfo(0), level->GetCarpark(0));
  EXPECT_EQ(mgr->GetTransprotInfo(), level->GetTransportInfo());

  BusInfo* behind = mgr->GetCarInfo(4);  // stands behind the front car
  EXPECT_EQ(behind->Path, 2);
  // Moving the front car out gives it park 0 and also updates the cars it blocked: the one behind
  // goes from Path 2 to 1.
  ParkInfo* park = mgr->CarMoveOut(*front);
  ASSERT_NE(park, nullptr);
  EXPECT_EQ(park->ParkIndex, 0);
  EXPECT_EQ(behind->Path, 1);  // its way is clear now
  // One shot per seat fills the car, and a full car gives up its park.
  for (int i = 0; i < front->SeatAmount; ++i) mgr->BulletShoot(*front);
  EXPECT_FALSE(park->IsUsing());

  mgr->ClearColor(ColorType::Red, 1);
  EXPECT_EQ(level->currentPersonColorAmount[0], 1);
  mgr->Revive();
  EXPECT_TRUE(level->isRevive);
}

TEST_F(LevelMgrTest, CreateDragonListenersMayLeaveDuringTheEvent) {
  std::vector<std::string> calls;
  // Declared ahead of Add because the listener captures it by reference and needs the id that Add
  // returns only afterwards.
  int32_t first = 0;
  first = mgr->CreateDragon.Add([&](PersonInfo&, bool) {
    calls.push_back("first");
    mgr->CreateDragon.Remove(first);
  });
  mgr->CreateDragon.Add([&](PersonInfo&, bool) { calls.push_back("second"); });
  PersonInfo p;
  // The first listener removes itself during this round, and the second must still be called in
  // it. The next round reaches only the second, which gives first, second, second.
  mgr->CreateDragon.Invoke(p, true);
  mgr->CreateDragon.Invoke(p, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
  EXPECT_EQ(mgr->CreateDragon.size(), 1u);
}

TEST_F(LevelMgrTest, NewLevelReplacesTheCurrentOneButEarlierRecordsStayValid) {
  auto first = Load(FixtureMap(2), 2);
  // A plain pointer into the first level's records, valid only while that level is held. The
  // manager lets go of it on the next Load, so the local variable is what keeps it alive.
  BusInfo* car = first->GetNormalCarInfo(0);
  auto second = Load(FixtureMap(7), 7);
  EXPECT_EQ(mgr->curLevelInfo, second);
  EXPECT_EQ(car->UUID, "Normal_2_0");  // still owned by the first level, which is still held
}

}  // namespace
