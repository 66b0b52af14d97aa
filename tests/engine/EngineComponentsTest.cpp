// Prefabs can create every engine component by name and give it its settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"

#include "engine/fx/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

// Registers the engine's component types, then builds each listed one by name through
// ComponentRegistry and checks that the object reports that same name. A BoxCollider then goes the
// way a prefab takes: create by name, read its JSON settings, attach to an object. Registration
// has to come first, since Create looks names up in the registry.
class EngineComponentsTest : public dgtest::EngineTest {};

TEST_F(EngineComponentsTest, EveryTypeIsCreatedByNameWithItsSettings) {
  dg::RegisterEngineComponents();
  // The second call checks that registering twice does no harm.
  dg::RegisterEngineComponents();
  for (const char* name : {"RectTransform",  "Canvas",       "CanvasGroup",     "Image",          "Text",
                           "Button",         "ScrollRect",   "RectMask2D",      "Camera",         "MeshRenderer",
                           "SpriteRenderer", "TextMesh",     "ClickEventProxy", "AudioSource",    "BoxCollider",
                           "SplineCurve",    "SplineMarker", "Animator",        "AnimEventProxy", "ParticleEffect"}) {
    auto c = dg::ComponentRegistry::Create(name);
    ASSERT_NE(c, nullptr) << name;
    EXPECT_EQ(c->TypeName(), name);
  }
  auto collider = dg::ComponentRegistry::Create("BoxCollider");
  collider->ReadProperties(nlohmann::json::parse(R"({"size": [2, 2, 2], "isTrigger": true})"));
  auto* go = dg::GameObject::Create("fromPrefab");
  // The cast holds because the registry made this component under the name BoxCollider.
  // AddComponent takes over the moved pointer, so only attached is used afterwards.
  auto* attached = static_cast<dg::BoxCollider*>(go->AddComponent(std::move(collider)));
  EXPECT_TRUE(attached->isTrigger());
  EXPECT_EQ(attached->size(), (dg::Vector3{2, 2, 2}));
}

}  // namespace
