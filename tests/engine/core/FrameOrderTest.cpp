// The order of one frame, pinned: input, update (components, then late update), tweens,
// routines, triggers, then late work (deferred destruction before the late systems).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace dg;

namespace {

std::vector<std::string>* g_order = nullptr;
void Record(std::string what) {
  if (g_order) g_order->push_back(std::move(what));
}

// Says when the scene updates it, and when it is destroyed.
class UpdateProbe : public Component {
  DG_COMPONENT(UpdateProbe)
 public:
  GameObject* destroyOnUpdate = nullptr;

 protected:
  void Update() override {
    Record("update");
    if (destroyOnUpdate) GameObject::Destroy(std::exchange(destroyOnUpdate, nullptr));
  }
  void LateUpdate() override { Record("late update"); }
  void OnDestroy() override { Record("destroy"); }
};

class TriggerProbe : public Component, public TriggerReceiver {
  DG_COMPONENT(TriggerProbe)
 public:
  void OnTrigger(TriggerEvent e, BoxCollider& other) override {
    if (e == TriggerEvent::In) Record("trigger " + other.gameObject()->name());
  }
};

// A system in every phase, added after the engine's own modules, so it reports each phase's end.
class PhaseProbe : public FrameSystem {
 public:
  void OnFrame(FramePhase phase) override {
    static const char* names[] = {"input", "update", "tweens", "routines", "triggers", "late"};
    Record(std::string("end of ") + names[static_cast<int>(phase)]);
  }
};

class FrameOrderTest : public dgtest::EngineTest {
 protected:
  FrameOrderTest() { g_order = &order; }
  ~FrameOrderTest() override {
    engine().RemoveFrameSystem(&probe);
    g_order = nullptr;
  }
  void AddProbes() {
    for (int p = 0; p < static_cast<int>(FramePhase::Count); ++p)
      engine().AddFrameSystem(static_cast<FramePhase>(p), &probe);
  }

  PhaseProbe probe;
  std::vector<std::string> order;
};

Routine RecordEveryFrame() {
  for (;;) {
    co_await NextFrame{};
    Record("routine");
  }
}

TEST_F(FrameOrderTest, OneProbePerPhaseInTheFixedOrder) {
  auto& input = engine().Service<InputSystem>();
  input.AddBackListener([] { Record("back key"); });

  auto* zone = GameObject::Create("Zone");
  zone->AddComponent<BoxCollider>()->SetTrigger(true);
  zone->AddComponent<TriggerProbe>();
  auto* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({10, 0, 0});
  ball->AddComponent<BoxCollider>();

  auto* updater = GameObject::Create("Updater")->AddComponent<UpdateProbe>();
  auto* doomed = GameObject::Create("Doomed")->AddComponent<UpdateProbe>();
  updater->StartCoroutine(RecordEveryFrame());
  Step();  // everything starts; the tween and the probes join from here on
  // The tween lands the ball in the zone on the frame it runs.
  Tweens::Move(ball->transform(), {0, 0, 0}, 0.001f).OnUpdate([] { Record("tween"); });
  AddProbes();
  updater->destroyOnUpdate = doomed->gameObject();
  input.Push(KeyEvent::Back);
  order.clear();

  Step();
  const std::vector<std::string> expected = {
      "back key", "end of input",  "update",  "late update",     "end of update",  // the doomed object updates no more
      "tween",    "end of tweens", "routine", "end of routines", "trigger Ball",  "end of triggers",
      "destroy",  "end of late",
  };
  EXPECT_EQ(order, expected);
}

}  // namespace
