// DelayCallBack: a delay of exactly 0 waits one frame; others wait game seconds.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/CoDelegator.h"
#include "framework/util/ToolMgr.h"
#include "support/GameTest.h"

namespace {
class DelayCallBackTest : public dgtest::GameTest {};
}  // namespace

TEST_F(DelayCallBackTest, FiresAfterTheDelay) {
  struct Case {
    float delay;
    int framesBefore;  // frames of 0.1 s that pass without the call
  } cases[] = {{0.0f, 0}, {0.1f, 0}, {0.25f, 2}, {1.0f, 9}};
  for (const auto& c : cases) {
    int fired = 0;
    ToolMgr::DelayCallBack([&] { ++fired; }, c.delay);
    EXPECT_EQ(fired, 0) << c.delay;  // never at once
    Step(c.framesBefore, 0.1f);
    EXPECT_EQ(fired, 0) << c.delay;
    Step(1, 0.1f);
    EXPECT_EQ(fired, 1) << c.delay;
    Step(5, 0.1f);
    EXPECT_EQ(fired, 1) << c.delay;
  }
}

TEST_F(DelayCallBackTest, NullCallbackAndStoppedRoutines) {
  ToolMgr::DelayCallBack(nullptr, 0);
  Step();
  int fired = 0;
  ToolMgr::DelayCallBack([&] { ++fired; }, 0.5f);
  EXPECT_TRUE(CoDelegator::StopRoutine("DelayCallBack"));
  Step(60);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(CoDelegator::Instance()->gameObject()->name(), "CoDelegator");
}
