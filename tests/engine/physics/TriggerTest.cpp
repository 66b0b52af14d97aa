// Trigger volumes: In when an overlap starts, Out when it ends, on both objects, once per
// frame in the Triggers phase; a disabled or deactivated collider leaves silently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using dg::BoxCollider;
using dg::TriggerEvent;
using dg::Vector3;

// Moves boxes in and out of each other, steps frames and compares the In and Out messages that
// arrive. Listener components write to the log through this pointer, which the TriggerTest fixture
// aims at its own events for the length of a test, so a Listener may only receive events while a
// fixture exists. Take empties the log, so each check sees just what came since the last one. The
// expected lines also fix the order of delivery.
std::vector<std::string>* g_log = nullptr;

class Listener : public dg::Component, public dg::TriggerReceiver {
  DG_COMPONENT(Listener)
 public:
  // An optional hook for tests that act during delivery. It runs after the event is logged, so the
  // line is kept whatever the hook does.
  std::function<void(TriggerEvent, BoxCollider&)> extra;
  void OnTrigger(TriggerEvent e, BoxCollider& other) override {
    // The receiver's name comes first, so "zone in ball" means that zone was told about ball.
    g_log->push_back(gameObject()->name() + (e == TriggerEvent::In ? " in " : " out ") + other.gameObject()->name());
    if (extra) extra(e, other);
  }
};

class TriggerTest : public dgtest::EngineTest {
 protected:
  TriggerTest() { g_log = &events; }
  ~TriggerTest() override { g_log = nullptr; }

  // Without a Listener the box still takes part in overlaps but logs nothing.
  BoxCollider* Box(const char* name, const Vector3& at, bool trigger, bool listens = true) {
    auto* go = dg::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<BoxCollider>();
    c->SetTrigger(trigger);
    if (listens) go->AddComponent<Listener>();
    return c;
  }
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  std::vector<std::string> events;
};

TEST_F(TriggerTest, EnterAndLeaveReachBothObjectsOnce) {
  auto* zone = Box("zone", {0, 0, 0}, true);
  auto* ball = Box("ball", {5, 0, 0}, false);
  Step();
  EXPECT_TRUE(Take().empty());

  // Both boxes are 1 wide, so they overlap while their centres are less than 1 apart: 0.9 is
  // inside, 1.01 further down is outside.
  ball->transform()->SetPosition({0.9f, 0, 0});
  EXPECT_TRUE(events.empty());  // nothing until the Triggers phase
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone in ball", "ball in zone"}));
  Step(3);
  EXPECT_TRUE(Take().empty());  // staying inside says nothing

  ball->transform()->SetPosition({1.01f, 0, 0});
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone out ball", "ball out zone"}));
  (void)zone;
}

TEST_F(TriggerTest, SolidPairsAndOwnCollidersNeverPair) {
  Box("a", {0, 0, 0}, false);
  // The two boxes overlap by half, but neither is a trigger, so they form no contact.
  Box("b", {0.5f, 0, 0}, false);
  auto* self = Box("self", {10, 0, 0}, true);
  self->gameObject()->AddComponent<BoxCollider>();  // a solid body inside its own trigger
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(dg::PhysicsWorld::Current().contactCount(), 0u);
}

TEST_F(TriggerTest, TwoTriggersPairOnceAndRotationCounts) {
  auto* a = Box("a", {0, 0, 0}, true);
  auto* b = Box("b", {1.3f, 0, 0}, true);
  Step();
  EXPECT_TRUE(Take().empty());
  // Both changes are needed for contact. Turning alone reaches 0.707 against b's edge at 0.8, and
  // resizing alone brings b to 0.7 against a's edge at 0.5.
  a->transform()->SetEulerAngles({0, 45, 0});  // the corner now reaches x = 0.707
  b->SetSize({1.2f, 1, 1});                    // and b reaches down to x = 0.7
  Step();
  // Each object hears once, although either trigger could have found the other.
  EXPECT_EQ(Take(), (std::vector<std::string>{"a in b", "b in a"}));
}

TEST_F(TriggerTest, DisablingOrDeactivatingDropsContactsSilently) {
  Box("zone", {0, 0, 0}, true);
  auto* x = Box("x", {0.5f, 0, 0}, false);
  auto* y = Box("y", {-0.5f, 0, 0}, false);
  Step();
  // Two contacts, zone with x and zone with y, each reported to both sides.
  EXPECT_EQ(Take().size(), 4u);

  // One collider leaves by being disabled, the other through its object; neither may cause an Out.
  x->SetEnabled(false);
  y->gameObject()->SetActive(false);
  Step(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(dg::PhysicsWorld::Current().contactCount(), 0u);

  x->SetEnabled(true);  // back inside: a fresh In
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone in x", "x in zone"}));

  // x is in contact when destroyed, and this too must end without an Out.
  dg::GameObject::Destroy(x->gameObject());
  Step(2);
  EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerTest, ReceiverThatDisablesTheOtherStopsItsDelivery) {
  auto* zone = Box("zone", {0, 0, 0}, true);
  auto* ball = Box("ball", {0.2f, 0, 0}, false);
  auto* late = Box("late", {-0.2f, 0, 0}, false);
  // Acts in the middle of delivery: when zone hears of ball, late is switched off while its own
  // contact has yet to be reported.
  zone->GetComponent<Listener>()->extra = [&](TriggerEvent e, BoxCollider& other) {
    if (e == TriggerEvent::In && &other == ball) late->SetEnabled(false);
  };
  Step();
  // "ball" sorts first by registration; disabling "late" cancels its pending In.
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone in ball", "ball in zone"}));
}

TEST_F(TriggerTest, DisabledReceiversHearNothing) {
  Box("zone", {0, 0, 0}, true);
  auto* ball = Box("ball", {0.2f, 0, 0}, false);
  // Only the Listener is disabled. The collider still overlaps, so zone is told about ball.
  ball->GetComponent<Listener>()->SetEnabled(false);
  Step();
  EXPECT_EQ(Take(), (std::vector<std::string>{"zone in ball"}));
}

}  // namespace
