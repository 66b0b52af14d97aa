// Animators from data: events per cycle with a speed parameter, transitions on triggers, bools
// and exit times, pausing by deactivation, Rebind, and controller errors.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimEventProxy.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using dg::Animator;
using dg::AnimEventProxy;

// Drives animators built from two JSON controllers through whole frames and checks which events
// arrive and which state they end in. Make puts an Animator and an AnimEventProxy on one object;
// events reach the test through the proxy's callback, and the callbacks set parameters on the same
// proxy, which closes the loop from event to transition. Timing is counted in frames at 60 a
// second. The last test needs no frames: it checks the errors given for controllers that cannot be
// built. Event times are fractions of the clip, so 0.5 in the 0.5 s Shoot clip falls at 0.25 s.
const char* kTurret = R"({
  "parameters": [{"name": "shoot", "type": "Trigger"}, {"name": "destory", "type": "Trigger"},
                 {"name": "ShootSpeed", "type": "Float", "default": 1}],
  "states": [{"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0, "value": 0}]},
             {"name": "Shoot", "length": 0.5, "loop": false, "speedParameter": "ShootSpeed",
              "events": [{"time": 0.5, "value": 1}]},
             {"name": "Destory", "length": 0.5, "loop": false}],
  "defaultState": "Idle",
  "transitions": [{"from": "Idle", "to": "Shoot", "conditions": [{"param": "shoot"}]},
                  {"from": "Shoot", "to": "Idle", "exitTime": 1},
                  {"from": "Any", "to": "Destory", "conditions": [{"param": "destory"}]}]
})";

// "Idle" names both a Bool parameter and a state here. Bite states no "loop" and still has to
// repeat, because the test expects two bites before the Bool is set.
const char* kHead = R"({
  "parameters": [{"name": "Idle", "type": "Bool"}],
  "states": [{"name": "Bite", "length": 0.8, "events": [{"time": 0.5, "value": 0}]},
             {"name": "Idle", "length": 1}],
  "transitions": [{"from": "Bite", "to": "Idle", "conditions": [{"param": "Idle", "mode": "If"}]},
                  {"from": "Idle", "to": "Bite", "conditions": [{"param": "Idle", "mode": "IfNot"}]}]
})";

class AnimatorTest : public dgtest::EngineTest {
 protected:
  // An object with an animator playing `controller` and a proxy that records the events.
  AnimEventProxy* Make(const char* controller) {
    auto* go = dg::GameObject::Create("model");
    auto* anim = go->AddComponent<Animator>();
    anim->ReadProperties(nlohmann::json{{"controller", nlohmann::json::parse(controller)}});
    auto* proxy = go->AddComponent<AnimEventProxy>();
    proxy->SetCallback([this](int v) { (v == 0 ? zeros : ones)++; });
    return proxy;
  }
  int zeros = 0, ones = 0;
};

TEST_F(AnimatorTest, IdleRaisesEventZeroOncePerCycle) {
  Make(kTurret);
  // The fourth cycle would start at 3 s, so half a second of slack on either side keeps rounding
  // from changing the count.
  Step(150);  // 2.5 s: cycles start at 0, 1 and 2 s
  EXPECT_EQ(zeros, 3);
  EXPECT_EQ(ones, 0);
}

TEST_F(AnimatorTest, ShootingCadenceFollowsTheSpeedParameter) {
  for (float shootSpeed : {1.0f, 2.0f}) {
    SCOPED_TRACE(shootSpeed);
    // The counters belong to the fixture and would otherwise carry over from the first speed to
    // the second.
    zeros = ones = 0;
    int bullets = 3;
    auto* proxy = Make(kTurret);
    proxy->SetFloat("ShootSpeed", shootSpeed);
    // Takes the place of the callback set in Make; if both ran, each shot would be counted twice.
    // Each return to Idle raises event 0, which spends a bullet and fires the next shot.
    proxy->SetCallback([&](int v) {
      if (v == 1) ++ones;
      if (v == 0 && bullets > 0) {
        --bullets;
        proxy->SetTrigger("shoot");
      }
    });
    // A cycle is the shot (0.5 s ÷ speed) plus the frame that re-enters Idle.
    int cycleFrames = static_cast<int>(30 / shootSpeed) + 1;
    Step(cycleFrames * 2);
    EXPECT_EQ(ones, 2);
    Step(cycleFrames * 2);
    EXPECT_EQ(ones, 3);  // out of bullets: idle again
    EXPECT_TRUE(proxy->animator()->IsInState("Idle"));
    // The callback refers to locals of this loop pass. Destruction is deferred to the end of a
    // frame, so the Step below must run before they go out of scope.
    dg::GameObject::Destroy(proxy->gameObject());
    Step();
  }
}

TEST_F(AnimatorTest, HeadBitesUntilIdleIsSet) {
  auto* proxy = Make(kHead);
  proxy->SetCallback([&](int v) {
    // The count rises only for event 0. Bites land at 0.4 s and 1.2 s, and the second one sets the
    // Bool from inside the event callback.
    if (v == 0 && ++zeros == 2) proxy->SetBool("Idle", true);
  });
  Step(60 * 5);
  EXPECT_EQ(zeros, 2);
  EXPECT_TRUE(proxy->animator()->IsInState("Idle"));
  proxy->SetBool("Idle", false);
  // The bite falls at 0.4 s; another would need 1.2 s.
  Step(48);  // 0.8 s: one more bite half-way through the clip
  EXPECT_EQ(zeros, 3);
}

TEST_F(AnimatorTest, PausedObjectsAndStoppedTimeRaiseNothing) {
  auto* proxy = Make(kTurret);
  Step();
  EXPECT_EQ(zeros, 1);
  proxy->gameObject()->SetActive(false);
  // Two seconds of an active Idle would have raised two more events.
  Step(120);
  EXPECT_EQ(zeros, 1);
  proxy->gameObject()->SetActive(true);
  dg::Time::SetTimeScale(0);
  Step(120);
  EXPECT_EQ(zeros, 1);
  // The time scale is still 0, so the next event shows that the animator now runs on unscaled
  // time: 60 more frames carry Idle past its 1 s cycle end.
  proxy->animator()->SetUnscaledTime(true);
  Step(60);
  EXPECT_EQ(zeros, 2);
}

TEST_F(AnimatorTest, RebindReturnsToTheStartWithDefaults) {
  auto* proxy = Make(kTurret);
  Animator* anim = proxy->animator();
  anim->SetFloat("ShootSpeed", 3);
  anim->SetTrigger("destory");
  Step();
  EXPECT_TRUE(anim->IsInState("Destory"));
  // Rebind takes effect at once: state, time and parameters are checked with no Step in between.
  proxy->Rebind();
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_FLOAT_EQ(anim->GetFloat("ShootSpeed"), 1);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0);
  // Setting a parameter the controller lacks is logged and does not throw.
  anim->SetTrigger("nope");
  EXPECT_TRUE(log.Contains("no Trigger parameter \"nope\""));
}

TEST_F(AnimatorTest, BrokenControllersAreReported) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {R"({"states": []})", "at least one state"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})", "unknown state \"B\""},
      {R"({"states": [{"name": "A", "speedParameter": "s"}]})", "unknown parameter \"s\""},
      {R"({"parameters": [{"name": "p", "type": "Colour"}], "states": [{"name": "A"}]})", "unknown parameter type"},
      {R"({"states": [{"name": "A", "length": 0}]})", "positive length"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(dg::AnimatorController::FromJson(nlohmann::json::parse(c.json), &error), nullptr) << c.json;
    // Only part of the message is matched, so its wording around that part may change.
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
  Animator a;
  // A string names a controller asset, whereas Make passes the controller inline as an object. A
  // failed load leaves the controller null.
  a.ReadProperties(nlohmann::json::parse(R"({"controller": "anim/missing"})"));
  EXPECT_TRUE(log.Contains("controller asset not found: anim/missing"));
  EXPECT_EQ(a.controller(), nullptr);
}

}  // namespace
