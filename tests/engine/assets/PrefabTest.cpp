// Prefab templates: the tree, poses and component settings come out of the JSON; bad input
// is logged and never crashes.
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDb.h"
#include "engine/assets/PrefabCache.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

// Records, in Awake, whether the whole tree already existed.
class ProbeComponent : public dg::Component {
  // Writes prefab templates as JSON into a temporary asset root, instantiates them and inspects
  // the resulting objects. ProbeComponent is the witness: it keeps the setting it read and notes
  // in Awake whether its descendants were already there, which pins the order of building the tree
  // before running hooks. The fixture registers the probe and sets the root before any test body
  // runs, since templates find both by name. Later tests cover unusable templates, the nesting
  // limit, and very deep object chains built without a template.
  DG_COMPONENT(ProbeComponent)
 public:
  int power = 0;
  bool sawChild = false;
  bool awoke = false;
  // A missing "power" reads as 0, while one of the wrong type throws.
  void ReadProperties(const nlohmann::json& j) override { power = j.value("power", 0); }

 protected:
  void Awake() override {
    awoke = true;
    // The path is relative to this object. It is found although btn_close is inactive, so Find
    // does not skip inactive objects.
    sawChild = transform()->Find("bg/btn_close") != nullptr;
  }
};

class PrefabTest : public dgtest::EngineTest {
 protected:
  PrefabTest() {
    dg::ComponentRegistry::Register<ProbeComponent>();
    dg::AssetDb::SetRoot(dir.path());
  }
  dgtest::TempDir dir;
};

// Two levels below the root, so that both the pose of a child and the components of a grandchild
// are covered.
constexpr const char* kWindow = R"({
  "name": "Win_TbMsgTipWindow", "tag": "Window", "layer": "UI",
  "components": [ { "type": "ProbeComponent", "properties": { "power": 7 } } ],
  "children": [
    { "name": "bg", "transform": { "position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2] },
      "children": [
        { "name": "btn_close", "active": false,
          "components": [ { "type": "AudioSource", "properties": { "clip": "click", "loop": true, "volume": 0.5 } } ] }
      ] }
  ]
})";

TEST_F(PrefabTest, InstantiatesTheWholeTreeWithPosesAndSettings) {
  dir.Write("ui/Win_TbMsgTipWindow.json", kWindow);
  auto* parent = dg::GameObject::Create("Canvas");
  dg::GameObject* go = dg::Prefabs::Instantiate("ui/Win_TbMsgTipWindow", parent->transform());
  ASSERT_NE(go, nullptr);
  // The copy's name is the template's name plus "(Clone)", so code that looks objects up by name
  // must allow for the suffix.
  EXPECT_EQ(go->name(), "Win_TbMsgTipWindow(Clone)");
  EXPECT_EQ(go->transform()->parent(), parent->transform());
  EXPECT_EQ(go->tag(), "Window");
  EXPECT_EQ(go->layer(), dg::Layers::UI);
  EXPECT_TRUE(go->activeSelf());

  auto* probe = go->GetComponent<ProbeComponent>();
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->power, 7);
  EXPECT_TRUE(probe->sawChild) << "Awake ran before the children existed";

  dg::Transform* bg = go->transform()->Find("bg");
  ASSERT_NE(bg, nullptr);
  EXPECT_FLOAT_EQ(bg->localPosition().x, 1);
  EXPECT_FLOAT_EQ(bg->localPosition().z, 3);
  // The angle gets a wider tolerance than the position because it does not come back exactly as
  // written.
  EXPECT_NEAR(bg->localEulerAngles().y, 90, 1e-3);
  EXPECT_FLOAT_EQ(bg->localScale().y, 2);

  dg::Transform* btn = go->transform()->Find("bg/btn_close");
  ASSERT_NE(btn, nullptr);
  EXPECT_FALSE(btn->gameObject()->activeSelf());
  auto* audio = btn->gameObject()->GetComponent<dg::AudioSource>();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->clip(), "click");
  EXPECT_TRUE(audio->loop());
  EXPECT_FLOAT_EQ(audio->volume(), 0.5f);

  // A second copy is independent of the first.
  dg::GameObject* again = dg::Prefabs::Instantiate("ui/Win_TbMsgTipWindow");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again->GetComponent<ProbeComponent>(), probe);
  // Two copies but one read: the second Instantiate is served from the cached template.
  EXPECT_EQ(engine().Service<dg::PrefabCache>().filesRead(), 1);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);
}

TEST_F(PrefabTest, InactiveTemplateRootGivesInactiveCopyWithoutHooks) {
  dir.Write("Model/probe.json", R"({"name":"probe","active":false,"components":[{"type":"ProbeComponent"}]})");
  auto* go = dg::Prefabs::Instantiate("Model/probe");
  ASSERT_NE(go, nullptr);
  EXPECT_FALSE(go->activeSelf());
  auto* probe = go->GetComponent<ProbeComponent>();
  ASSERT_NE(probe, nullptr);
  // The component exists with its hooks not yet run; Awake waits for the first activation, which
  // SetActive triggers immediately.
  EXPECT_FALSE(probe->awoke);
  go->SetActive(true);
  EXPECT_TRUE(probe->awoke);
}

TEST_F(PrefabTest, BadComponentsAreSkippedWithAnError) {
  // Three faulty entries come before a good one, so the last check also shows that an error does
  // not stop the rest of the list. "enabled" sits beside "type", not inside "properties".
  dir.Write("Model/odd.json", R"({"name":"odd","components":[
      {"type":"NoSuchThing"},
      {"type":"AudioSource","properties":{"volume":"loud"}},
      {"properties":{}},
      {"type":"ProbeComponent","enabled":false}]})");
  auto* go = dg::Prefabs::Instantiate("Model/odd");
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "unknown component type \"NoSuchThing\""));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "bad properties for AudioSource"));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "needs a \"type\""));
  // A component whose settings fail is left out altogether, not attached with default values.
  EXPECT_EQ(go->GetComponent<dg::AudioSource>(), nullptr);
  auto* probe = go->GetComponent<ProbeComponent>();
  ASSERT_NE(probe, nullptr);
  // Disabled components are still returned by GetComponent.
  EXPECT_FALSE(probe->enabled());
}

TEST_F(PrefabTest, UnusableTemplatesGiveNullAndNameThePath) {
  dir.Write("Model/broken.json", "{ not json");
  dir.Write("Model/noname.json", R"({"children":[]})");
  // The fault is in a child, so the expected message must give the object's path, "/x/y", and not
  // only the file.
  dir.Write("Model/badpose.json", R"({"name":"x","children":[{"name":"y","transform":{"position":[1,2]}}]})");
  struct Case {
    const char* path;
    const char* logged;
  } cases[] = {
      {"Model/missing", "Prefab not found: Model/missing"},
      {"Model/broken", "Model/broken is not valid JSON"},
      {"Model/noname", "\"name\" must be a non-empty string"},
      {"Model/badpose", "/x/y: \"position\" must be an array of three numbers"},
      {"../outside", "Asset path refused"},
      {"/etc/passwd", "Asset path refused"},
  };
  for (const auto& c : cases) {
    log.Clear();
    EXPECT_EQ(dg::Prefabs::Instantiate(c.path), nullptr) << c.path;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, c.logged)) << c.path;
  }
}

// A template whose objects nest `depth` levels (the root is level 1).
std::string NestedTemplate(int depth) {
  // Depth 2 gives {"name":"n0","children":[{"name":"n1","children":[]}]}. Building it in two loops
  // avoids recursion at 100000 levels.
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"name":"n)" + std::to_string(i) + R"(","children":[)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text;
}

TEST_F(PrefabTest, TemplatesNestedTooDeeplyAreRefusedWithAClearError) {
  // One level over the limit tests the boundary; the large depths check that refusal comes as an
  // error and not as an exhausted stack.
  for (int depth : {dg::Prefab::kMaxDepth + 1, 1000, 100000}) {
    SCOPED_TRACE(depth);
    log.Clear();
    dir.Write("Model/deep" + std::to_string(depth) + ".json", NestedTemplate(depth));
    EXPECT_EQ(dg::Prefabs::Instantiate("Model/deep" + std::to_string(depth)), nullptr);
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "objects are nested deeper than 64 levels"));
  }
  // Exactly the limit must still load, which together with the case one deeper fixes the boundary.
  dir.Write("Model/deepest.json", NestedTemplate(dg::Prefab::kMaxDepth));
  dg::GameObject* root = dg::Prefabs::Instantiate("Model/deepest");
  ASSERT_NE(root, nullptr);
  dg::Transform* t = root->transform();
  // The root counts as level 1, as in NestedTemplate, so a template at the limit ends the walk at
  // kMaxDepth.
  int depth = 1;
  while (t->childCount() > 0) {
    t = t->GetChild(0);
    ++depth;
  }
  EXPECT_EQ(depth, dg::Prefab::kMaxDepth);
  EXPECT_TRUE(t->gameObject()->activeInHierarchy());
}

TEST_F(PrefabTest, ADeepChainOfObjectsIsWalkedWithoutRecursion) {
  // Built in code, where no template limit applies.
  constexpr int kDepth = 10000;
  dg::GameObject* root = dg::GameObject::Create("root");
  dg::GameObject* leaf = root;
  // Each new object becomes the parent of the next, so leaf ends up 10000 levels below root. Code
  // that recursed once per level could run out of stack here.
  for (int i = 0; i < kDepth; ++i) leaf = dg::GameObject::Create("n", leaf->transform());
  auto* audio = leaf->AddComponent<dg::AudioSource>();
  EXPECT_TRUE(audio->isActiveAndEnabled());
  // Only the root is switched; the leaf and its component must notice through the whole chain.
  root->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_FALSE(audio->isActiveAndEnabled());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // A middle object switched off and moved away: the cached answers follow.
  dg::GameObject* middle = leaf->transform()->parent()->parent()->gameObject();
  middle->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  // The leaf now hangs directly under the active root. The middle object stays off, so a cached
  // inactive state that was not refreshed on reparenting would show here.
  leaf->transform()->SetParent(root->transform(), false);
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_TRUE(audio->isActiveAndEnabled());
  dg::GameObject::Destroy(root);
  // Destruction is deferred, so this frame is what takes the deep chain apart.
  Step();
}

}  // namespace
