// Which components the frame walks and in what order, and activity remembered per subtree.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using dg::GameObject;

namespace {
std::vector<std::string> g_calls;

// Says each frame hook it runs.
class Mover : public dg::Component {
  DG_COMPONENT(Mover)
 public:
  std::string tag = "m";

 protected:
  void Start() override { g_calls.push_back(tag + ".Start"); }
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
};

class StartsOnly : public dg::Component {
  DG_COMPONENT(StartsOnly)
 public:
  std::string tag = "s";

 protected:
  void Start() override { g_calls.push_back(tag + ".Start"); }
};

class LateOnly : public dg::Component {
  DG_COMPONENT(LateOnly)
 public:
  std::string tag = "l";

 protected:
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
};

// Overrides no frame hook.
class Still : public dg::Component {
  DG_COMPONENT(Still)
};

class FrameWalkTest : public dgtest::EngineTest {
 protected:
  FrameWalkTest() { g_calls.clear(); }
  std::vector<std::string> StepAndTake() {
    g_calls.clear();
    Step();
    return std::exchange(g_calls, {});
  }
};

template <class T>
T* Add(GameObject* go, const std::string& tag) {
  T* c = go->AddComponent<T>();
  c->tag = tag;
  return c;
}

TEST_F(FrameWalkTest, EachTypeAsksForTheHooksItOverrides) {
  auto* go = GameObject::Create("a");
  EXPECT_EQ(go->AddComponent<Mover>()->frameHooks(), dg::kHookStart | dg::kHookUpdate | dg::kHookLateUpdate);
  EXPECT_EQ(go->AddComponent<StartsOnly>()->frameHooks(), dg::kHookStart);
  EXPECT_EQ(go->AddComponent<LateOnly>()->frameHooks(), dg::kHookLateUpdate);
  EXPECT_EQ(go->AddComponent<Still>()->frameHooks(), 0);
}

TEST_F(FrameWalkTest, HooksRunInObjectThenComponentOrderWhateverOrderTheyWereAddedIn) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  a->AddComponent<Still>();
  Add<Mover>(b, "b1");
  Add<LateOnly>(a, "a1");
  Add<StartsOnly>(b, "b2");
  Add<Mover>(a, "a2");  // an older object's new component walks in its object's place
  EXPECT_EQ(StepAndTake(), (std::vector<std::string>{"a2.Start", "a2.Update", "b1.Start", "b1.Update", "b2.Start",
                                                     "a1.LateUpdate", "a2.LateUpdate", "b1.LateUpdate"}));
  // A copy walks after everything older, its tree in order.
  auto* copy = GameObject::Instantiate(a);
  Add<Mover>(GameObject::Create("c"), "c");
  Add<Mover>(b, "b3");
  copy->GetComponent<Mover>()->tag = "copy";
  copy->GetComponent<LateOnly>()->tag = "copyL";
  EXPECT_EQ(StepAndTake(),
            (std::vector<std::string>{"a2.Update", "b1.Update", "b3.Start", "b3.Update", "copy.Start", "copy.Update",
                                      "c.Start", "c.Update", "a1.LateUpdate", "a2.LateUpdate", "b1.LateUpdate",
                                      "b3.LateUpdate", "copyL.LateUpdate", "copy.LateUpdate", "c.LateUpdate"}));
}

TEST_F(FrameWalkTest, DestroyedAndDisabledComponentsLeaveTheWalkAndTheRestStay) {
  std::vector<GameObject*> objects;
  std::vector<Mover*> movers;
  for (int i = 0; i < 4; ++i) {
    objects.push_back(GameObject::Create("o" + std::to_string(i)));
    movers.push_back(Add<Mover>(objects.back(), "m" + std::to_string(i)));
  }
  Step();
  GameObject::Destroy(movers[1]);
  GameObject::Destroy(objects[2]);
  movers[3]->SetEnabled(false);
  Step();  // the destroyed are freed at this frame's end
  EXPECT_EQ(StepAndTake(), (std::vector<std::string>{"m0.Update", "m0.LateUpdate"}));
  movers[3]->SetEnabled(true);
  Add<Mover>(objects[1], "again");
  EXPECT_EQ(StepAndTake(), (std::vector<std::string>{"m0.Update", "again.Start", "again.Update", "m3.Update",
                                                     "m0.LateUpdate", "again.LateUpdate", "m3.LateUpdate"}));
}

TEST_F(FrameWalkTest, ActivityIsForgottenInTheChangedSubtreeOnly) {
  // Two chains side by side, their activity asked (and remembered) all the way down.
  auto chain = [](const std::string& name) {
    std::vector<GameObject*> out{GameObject::Create(name)};
    for (int i = 1; i < 4; ++i) out.push_back(GameObject::Create(name + std::to_string(i), out.back()->transform()));
    return out;
  };
  const auto left = chain("left");
  const auto right = chain("right");
  auto activity = [](const std::vector<GameObject*>& objects) {
    std::vector<bool> out;
    for (auto* go : objects) out.push_back(go->activeInHierarchy());
    return out;
  };
  const std::vector<bool> all(4, true);
  ASSERT_EQ(activity(left), all);
  ASSERT_EQ(activity(right), all);

  left[1]->SetActive(false);
  EXPECT_EQ(activity(left), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(activity(right), all);

  // The deepest right object moves under the inactive left branch, then back to the top.
  right[3]->transform()->SetParent(left[2]->transform());
  EXPECT_FALSE(right[3]->activeInHierarchy());
  EXPECT_EQ(activity(right), (std::vector<bool>{true, true, true, false}));
  right[3]->transform()->SetParent(nullptr);
  EXPECT_TRUE(right[3]->activeInHierarchy());

  right[0]->SetActive(false);  // the deepest, now a root of its own, stays active
  EXPECT_EQ(activity(right), (std::vector<bool>{false, false, false, true}));
  left[1]->SetActive(true);
  EXPECT_EQ(activity(left), all);
  EXPECT_TRUE(right[3]->activeInHierarchy());

  // An object made under a remembered chain learns from it, and forgets with it.
  auto* leaf = GameObject::Create("leaf", left[3]->transform());
  ASSERT_TRUE(leaf->activeInHierarchy());
  left[0]->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  left[0]->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
}

}  // namespace
