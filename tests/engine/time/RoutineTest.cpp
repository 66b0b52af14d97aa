// Routine timing on a stepped clock: game seconds, real seconds, single frames, stopping.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace dg;

namespace {
class RoutineTest : public dgtest::EngineTest {};

Routine Count(int* counter, float wait) {
  for (;;) {
    co_await WaitForSeconds{wait};
    ++*counter;
  }
}

Routine Marks(std::vector<int64_t>* frames) {
  frames->push_back(Time::frameCount());
  co_await NextFrame{};
  frames->push_back(Time::frameCount());
  co_await WaitForSecondsRealtime{0.3f};
  frames->push_back(Time::frameCount());
}

class Holder : public Component {
  DG_COMPONENT(Holder)
};
}  // namespace

TEST_F(RoutineTest, WaitsCountFramesAfterTheStart) {
  std::vector<int64_t> frames;
  engine().routines().Start(Marks(&frames));
  EXPECT_EQ(frames, (std::vector<int64_t>{0}));  // runs at once until the first wait
  Time::SetTimeScale(0);                         // real seconds ignore the time scale
  Step(1, 0.1f);
  EXPECT_EQ(frames, (std::vector<int64_t>{0, 1}));
  Step(2, 0.1f);
  EXPECT_EQ(frames.size(), 2u);
  Step(1, 0.1f);
  EXPECT_EQ(frames, (std::vector<int64_t>{0, 1, 4}));
  EXPECT_EQ(engine().routines().count(), 0u);
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScale) {
  int n = 0;
  auto h = engine().routines().Start(Count(&n, 0.3f), "count");
  Step(2, 0.1f);
  EXPECT_EQ(n, 0);
  Step(1, 0.1f);  // 0.1f summed three times is a hair under 0.3f: still counts as due
  EXPECT_EQ(n, 1);
  Time::SetTimeScale(0.5f);
  Step(5, 0.1f);
  EXPECT_EQ(n, 1);
  Step(1, 0.1f);
  EXPECT_EQ(n, 2);

  EXPECT_TRUE(engine().routines().Stop(h));
  Step(10, 0.1f);
  EXPECT_EQ(n, 2);
}

TEST_F(RoutineTest, StopByNameRoutineAndOwner) {
  int a = 0, b = 0, c = 0;
  Routine r = Count(&b, 0.1f);
  engine().routines().Start(Count(&a, 0.1f), "named");
  engine().routines().Start(r);
  auto* holder = GameObject::Create("holder")->AddComponent<Holder>();
  holder->StartCoroutine(Count(&c, 0.1f));
  Step(1, 0.1f);
  EXPECT_EQ(a + b + c, 3);

  EXPECT_EQ(engine().routines().Stop("named"), 1);
  EXPECT_TRUE(engine().routines().Stop(r));
  holder->gameObject()->SetActive(false);  // a deactivated owner ends its routines
  Step(3, 0.1f);
  EXPECT_EQ(a + b + c, 3);
}
