// Component lifecycle, deferred destruction, Instantiate copying whole trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

using dg::GameObject;

namespace {
// Drives objects through creation, activation, frames and destruction, and reads the order of the
// hooks back from one shared list of events. Probe adds its tag and the hook's name to that list,
// while Thrower fails in Update to show what the rest of a frame does. Step() runs a frame and is
// also when destroyed objects are freed, so the tests look both before and after it. The list is a
// global that outlives a test, which is why the fixture clears it first.
std::vector<std::string> g_events;

class Probe : public dg::Component {
  DG_COMPONENT(Probe)
 public:
  std::string tag = "p";
  int updates = 0;
  Probe* buddy = nullptr;  // a reference into the same tree
  // A copied Probe has to refer to the copied buddy, so the pointer goes through the clone map
  // once the copies are known.
  void OnCloned(const dg::CloneMap& map) override { buddy = map.Remap(buddy); }

 protected:
  void Awake() override { g_events.push_back(tag + ".Awake"); }
  void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
  void Start() override { g_events.push_back(tag + ".Start"); }
  // Counted rather than logged, so exact comparisons of g_events do not depend on how many frames
  // were stepped.
  void Update() override { ++updates; }
  void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

class Thrower : public dg::Component {
  DG_COMPONENT(Thrower)
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

class LifecycleTest : public dgtest::EngineTest {
 protected:
  LifecycleTest() { g_events.clear(); }
};
}  // namespace

TEST_F(LifecycleTest, HooksRunInOrder) {
  auto* go = GameObject::Create("a");
  auto* p = go->AddComponent<Probe>();
  // Both hooks ran inside AddComponent, before any frame. Start waits for the first Step.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  Step();
  Step();
  EXPECT_EQ(g_events.back(), "p.Start");
  EXPECT_EQ(p->updates, 2);

  go->SetActive(false);
  Step();
  EXPECT_EQ(p->updates, 2);  // inactive objects get no updates
  go->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.OnDisable", "p.OnEnable"}));

  dg::Weak<GameObject> weak(go);
  GameObject::Destroy(go);
  EXPECT_TRUE(weak);                          // freed only when the frame ends...
  EXPECT_EQ(GameObject::Find("a"), nullptr);  // ...but no longer found
  Step();
  EXPECT_FALSE(weak);
  EXPECT_EQ(GameObject::Find("a"), nullptr);
  EXPECT_EQ(g_events.back(), "p.OnDestroy");
}

TEST_F(LifecycleTest, AwakeWaitsForActivationAndDestroyReachesChildren) {
  auto* parent = GameObject::Create("parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("child", parent->transform());
  // The tag can still be set in time here: the parent is inactive, so Awake has not run and later
  // logs "c" instead of the default "p".
  child->AddComponent<Probe>()->tag = "c";
  EXPECT_TRUE(g_events.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));

  dg::Weak<GameObject> weakChild(child);
  GameObject::Destroy(child);  // queued before its parent
  GameObject::Destroy(parent);
  GameObject::Destroy(parent);  // twice is harmless
  Step();
  EXPECT_FALSE(weakChild);
  EXPECT_EQ(engine().scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, InstantiateCopiesTreeAndRemapsReferences) {
  auto* root = GameObject::Create("Box");
  root->SetTag("Basket");
  root->SetLayer(3);
  root->transform()->SetPosition({1, 2, 3});
  auto* lid = GameObject::Create("lid", root->transform());
  lid->transform()->SetLocalPosition({0, 1, 0});
  auto* a = root->AddComponent<Probe>();
  auto* b = lid->AddComponent<Probe>();
  a->tag = "a";
  b->tag = "b";
  a->buddy = b;
  // The originals woke inside AddComponent, before their tags were set. Dropping those events
  // leaves the list to the copy's hooks.
  g_events.clear();

  auto* copy = GameObject::Instantiate(root);
  EXPECT_EQ(copy->name(), "Box(Clone)");
  EXPECT_EQ(copy->tag(), "Basket");
  EXPECT_EQ(copy->layer(), 3);
  auto* copyLid = copy->transform()->Find("lid");
  ASSERT_NE(copyLid, nullptr);
  EXPECT_EQ(copyLid->gameObject()->name(), "lid");
  // The copied root stands at y 2 like its source and the lid sits 1 above it, so 2 + 1 = 3.
  EXPECT_FLOAT_EQ(copyLid->position().y, 3.0f);
  auto* ca = copy->GetComponent<Probe>();
  ASSERT_NE(ca, nullptr);
  EXPECT_NE(ca, a);
  EXPECT_EQ(ca->tag, "a");
  EXPECT_EQ(ca->buddy, copyLid->gameObject()->GetComponent<Probe>());  // points into the copy
  // Hooks of the copy run once the whole tree exists.
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

  auto* under = GameObject::Instantiate(lid, copy->transform());
  EXPECT_FLOAT_EQ(under->transform()->localPosition().y, 1.0f);  // local values kept under a parent
}

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
  GameObject::Create("bad")->AddComponent<Thrower>();
  // Made after the throwing object, so its count of 1 shows that the exception did not end the
  // walk early.
  auto* p = GameObject::Create("good")->AddComponent<Probe>();
  Step();
  EXPECT_EQ(p->updates, 1);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Thrower.Update on 'bad' failed: boom"));
}

TEST_F(LifecycleTest, UnloadKeepsObjectsMarkedToSurvive) {
  auto* keep = GameObject::Create("keep");
  GameObject::Create("child", keep->transform());
  GameObject::DontDestroyOnLoad(keep);
  GameObject::Create("drop");
  engine().scene().Unload();
  // The mark was put on the parent alone. Finding the child by its path shows that both survived.
  EXPECT_NE(GameObject::Find("keep/child"), nullptr);
  EXPECT_EQ(GameObject::Find("drop"), nullptr);
}
