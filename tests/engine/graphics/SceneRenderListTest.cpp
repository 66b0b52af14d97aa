// The scene's render list: what each camera draws, in which order, as plain records.
#include <gtest/gtest.h>

#include "engine/fx/ParticleEffect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SceneRenderList.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

using namespace dg;

namespace {

// Each test lays out a small scene, calls Build to refresh the engine's SceneRenderList for a 540
// by 960 screen, then reads the result as plain data. Every CameraView holds the index of its
// first record and the counts of its opaque, transparent and billboard records, and At turns a
// camera and an offset into a record. Opaque records precede transparent ones within a camera's
// range, so offsets in the tests depend on those counts. The scene must be complete before Build,
// because the checks read what that call gathered.
class SceneRenderListTest : public dgtest::EngineTest {
 protected:
  // The reference is to the one list the engine holds, so a second Build changes what an earlier
  // reference shows.
  SceneRenderList& Build() {
    auto& list = engine().Service<SceneRenderList>();
    list.Build({540, 960});
    return list;
  }
  // The defaults give an opaque red box. An alpha below 1 is enough to move the record to the
  // transparent group.
  MeshRenderer* Mesh(const char* name, Vector3 at, float alpha = 1, MeshShape shape = MeshShape::Box) {
    auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
    r->transform()->SetPosition(at);
    r->mesh.shape = shape;
    r->material.color = {1, 0, 0, alpha};
    return r;
  }
  // The records of camera `i`, from `offset` within its range.
  static const DrawRecord& At(const SceneRenderList& list, size_t i, size_t offset) {
    // The offset is not checked here, so tests that rely on several records assert the camera's
    // counts first.
    return list.records()[list.cameras()[i].first + offset];
  }
};

TEST_F(SceneRenderListTest, ActiveCamerasInDepthOrderEachWithTheirOwnRecords) {
  auto* front = GameObject::Create("Front")->AddComponent<Camera>();
  // Front is created first but has the higher depth, so creation order would fail the checks
  // below: -1 must come before 2.
  front->depth = 2;
  front->clearColor = false;
  auto* back = GameObject::Create("Back")->AddComponent<Camera>();
  back->depth = -1;
  back->backgroundColor = {0, 1, 0, 1};
  auto* off = GameObject::Create("Off")->AddComponent<Camera>();
  off->gameObject()->SetActive(false);
  Mesh("Box", {0, 0, 5});

  const auto& list = Build();
  ASSERT_EQ(list.cameras().size(), 2u);
  EXPECT_TRUE(list.cameras()[0].clearColor);
  EXPECT_EQ(list.cameras()[0].backgroundColor, (Color{0, 1, 0, 1}));
  EXPECT_FALSE(list.cameras()[1].clearColor);
  // Both cameras see the one box and each gets its own record for it, which makes two records in
  // total.
  for (const CameraView& v : list.cameras()) EXPECT_EQ(v.opaque, 1u);
  EXPECT_EQ(list.records().size(), 2u);
}

TEST_F(SceneRenderListTest, InactiveObjectsAndDisabledRenderersAreLeftOut) {
  GameObject::Create("Cam")->AddComponent<Camera>();
  Mesh("Shown", {0, 0, 5});
  Mesh("Hidden", {0, 0, 5})->gameObject()->SetActive(false);
  // This switches off the component alone; its object stays active. The line above does the
  // reverse.
  Mesh("Disabled", {0, 0, 5})->SetEnabled(false);
  auto* parent = GameObject::Create("Parent");
  // The child is never switched off itself. It must drop out because its parent is inactive.
  Mesh("Child", {0, 0, 5})->transform()->SetParent(parent->transform());
  parent->SetActive(false);
  GameObject::Create("Label")->AddComponent<TextMesh>();  // no text: nothing to draw

  const auto& list = Build();
  ASSERT_EQ(list.cameras().size(), 1u);
  EXPECT_EQ(list.cameras()[0].opaque, 1u);
  EXPECT_EQ(list.cameras()[0].transparent, 0u);
  EXPECT_EQ(list.cameras()[0].billboards, 0u);
}

TEST_F(SceneRenderListTest, OpaqueFirstThenTransparentBackToFront) {
  GameObject::Create("Cam")->AddComponent<Camera>();  // at the origin, looking along +z
  Mesh("Near", {0, 0, 3}, 0.5f);
  Mesh("Solid", {0, 0, 20});
  Mesh("Far", {0, 0, 12}, 0.5f);
  // Alpha is 1 here, so only the material's flag can put this sphere among the transparent
  // records.
  auto* flagged = Mesh("Middle", {0, 0, 7}, 1, MeshShape::Sphere);
  flagged->material.transparent = true;
  // An object behind the camera still gets a record, with a negative sort key. Building the list
  // does not cull it.
  Mesh("Behind", {0, 0, -4}, 0.5f);

  const auto& list = Build();
  const CameraView& v = list.cameras()[0];
  ASSERT_EQ(v.opaque, 1u);
  ASSERT_EQ(v.transparent, 4u);
  EXPECT_FALSE(At(list, 0, 0).transparent);
  std::vector<float> depths;
  for (size_t i = 0; i < v.transparent; ++i) {
    // Offset 0 is the single opaque record, so the transparent ones start at 1.
    EXPECT_TRUE(At(list, 0, 1 + i).transparent);
    depths.push_back(At(list, 0, 1 + i).sortKey);
  }
  // With an unturned camera at the origin the key equals the object's z, so the floats can be
  // compared exactly.
  EXPECT_EQ(depths, (std::vector<float>{12, 7, 3, -4}));
}

TEST_F(SceneRenderListTest, RecordsCarryHandlesMatricesAndLayers) {
  GameObject::Create("Cam")->AddComponent<Camera>();
  auto* a = Mesh("A", {1, 2, 3});
  Mesh("B", {0, 0, 4});
  Mesh("C", {0, 0, 5}, 1, MeshShape::Cylinder);
  // Layer and scale change after the renderer was added, and the record must show the values
  // present at Build.
  a->gameObject()->SetLayer(5);
  a->transform()->SetLocalScale({2, 2, 2});

  const auto& list = Build();
  ASSERT_EQ(list.cameras()[0].opaque, 3u);
  // A, B and C are created in this order and also lie at rising depths 3, 4 and 5, so they are
  // expected at offsets 0, 1 and 2.
  const DrawRecord& ra = At(list, 0, 0);
  EXPECT_EQ(ra.kind, DrawKind::Mesh);
  EXPECT_EQ(ra.layer, 5);
  EXPECT_EQ(ra.mesh, At(list, 0, 1).mesh);  // the same shape shares one handle
  EXPECT_NE(ra.mesh, At(list, 0, 2).mesh);
  EXPECT_EQ(engine().Service<MeshTable>().desc(At(list, 0, 2).mesh).shape, MeshShape::Cylinder);
  // The box's local corner is doubled by the scale to (1, 1, 1), then moved by (1, 2, 3) to (2, 3,
  // 4).
  Vector3 corner = ra.world.MultiplyPoint({0.5f, 0.5f, 0.5f});
  EXPECT_NEAR(corner.x, 2, 1e-5f);
  EXPECT_NEAR(corner.y, 3, 1e-5f);
  EXPECT_NEAR(corner.z, 4, 1e-5f);
}

TEST_F(SceneRenderListTest, SpritesAndTextsByOrderThenBackToFront) {
  GameObject::Create("Cam")->AddComponent<Camera>();
  auto* late = GameObject::Create("Late")->AddComponent<SpriteRenderer>();
  // Late is the nearest of the three, yet its higher order puts it last. The other two share order
  // 0 and go by depth: Far at 9, then the label at 4.
  late->sortingOrder = 1;
  late->transform()->SetPosition({0, 0, 2});
  auto* far = GameObject::Create("Far")->AddComponent<SpriteRenderer>();
  far->transform()->SetPosition({0, 0, 9});
  Sprite picture;
  picture.imagePath = "ui/pic.png";
  picture.x = 4, picture.width = 8, picture.height = 8;
  far->sprite = picture;
  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->SetText("hi");
  label->characterSize = 0.25f;
  label->transform()->SetPosition({0, 0, 4});

  const auto& list = Build();
  const CameraView& v = list.cameras()[0];
  ASSERT_EQ(v.billboards, 3u);
  const DrawRecord& first = At(list, 0, 0);
  const DrawRecord& second = At(list, 0, 1);
  const DrawRecord& third = At(list, 0, 2);
  EXPECT_EQ(first.kind, DrawKind::Sprite);
  EXPECT_EQ(engine().Service<TextureTable>().path(first.texture), "ui/pic.png");
  EXPECT_EQ(first.srcX, 4);
  EXPECT_EQ(second.kind, DrawKind::Text);
  EXPECT_EQ(second.text, "hi");
  EXPECT_EQ(second.sourceId, label->instanceId());
  EXPECT_FLOAT_EQ(second.quadSize.y, 0.25f);
  EXPECT_EQ(third.kind, DrawKind::Sprite);
  // Late was never given a sprite. It still yields a record, marked with kNone, whereas a TextMesh
  // without text yields none.
  EXPECT_EQ(third.texture, TextureTable::kNone);
  EXPECT_EQ(third.sortingOrder, 1);
}

TEST_F(SceneRenderListTest, ParticlesOfActiveEffectsAndTheLight) {
  GameObject::Create("Cam")->AddComponent<Camera>();
  // Stops the new effect before replacing its emission, and turns playOnAwake off so that the
  // explicit Play starts the burst. No frame is stepped before Build, so the particles must be
  // there as soon as Play returns.
  auto burst = [](const char* name, int count) {
    auto* fx = GameObject::Create(name)->AddComponent<ParticleEffect>();
    fx->Stop(true);
    ParticleEmission e;
    e.burst = count;
    e.playOnAwake = false;
    fx->SetEmission(e);
    fx->Play();
    return fx;
  };
  burst("Sparks", 3);
  // These two particles would raise the total to 5 if inactive effects were counted.
  burst("Idle", 2)->gameObject()->SetActive(false);
  const auto& list = Build();
  EXPECT_EQ(list.particles().size(), 3u);
  // The scene sets up no light, and the list must still supply a direction of unit length.
  EXPECT_NEAR(list.lightDirection.magnitude(), 1, 1e-5f);
}

TEST_F(SceneRenderListTest, RebuildingDoesNotGrowTheList) {
  GameObject::Create("Cam")->AddComponent<Camera>();
  // Even indices are opaque and odd ones half transparent, five of each, so both groups are
  // rebuilt.
  for (int i = 0; i < 10; ++i) Mesh("M", {0, 0, static_cast<float>(i)}, i % 2 ? 0.5f : 1.0f);
  Build();
  // Taken after the first Build. The same address after the second shows that the storage was
  // reused, and a size of 10 rather than 20 shows that old records were dropped.
  const DrawRecord* data = engine().Service<SceneRenderList>().records().data();
  const auto& again = Build();
  EXPECT_EQ(again.records().size(), 10u);
  EXPECT_EQ(again.records().data(), data);
}

}  // namespace
