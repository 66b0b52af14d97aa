// Start-up runs the day clock, the pool and the tables in their places, and the day clock
// ticks every frame.
#include "game/Launch.h"

#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/persistence/TimeMgr.h"
#include "framework/pool/ObjectPool.h"
#include "framework/tables/RefCollect.h"
#include "framework/tables/RefSign.h"
#include "support/GameTest.h"

namespace {

using StartUpWiringTest = dgtest::GameTest;

// Adding the Launch component and stepping frames runs the start-up, whose results are then read
// from the log, the table caches, the store and the scene.
TEST_F(StartUpWiringTest, StartUpLoadsTablesStampsTheDayAndMakesThePool) {
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  int ticks = 0;
  Send::RegisterMsg(SendType::RefreshSecondTime, BroadcastCallBack(this, "tick", [&](const MsgArgs&) { ++ticks; }));
  // In 61 frames exactly one tick is expected, so the message must not go out on every frame.
  Step(61);
  EXPECT_TRUE(log.Contains("LoadTable:<collect> end !!! cnt:35"));
  EXPECT_TRUE(log.Contains("LoadTable:<sign> end !!! cnt:7"));
  EXPECT_EQ(RefCollect::cacheMap.size(), 35u);
  EXPECT_EQ(RefSign::cacheMap.size(), 7u);
  EXPECT_TRUE(LocalSave::HasKey(TimeMgr::LAST_DATE_TIME));
  ASSERT_NE(ObjectPool::Instance().PoolTrans(), nullptr);
  EXPECT_NE(dg::GameObject::Find("Pool"), nullptr);
  EXPECT_EQ(ticks, 1);
  // The caches are static and outlive the test, so they are emptied for whatever runs next in this
  // process.
  RefCollect::cacheMap.clear();
  RefSign::cacheMap.clear();
}

}  // namespace
