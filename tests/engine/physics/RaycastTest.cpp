// Ray casts: nearest hits, misses, layer masks, the inside-origin rule, rotated and scaled
// boxes, triggers, and colliders that moved or left since the last query.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using dg::BoxCollider;
using dg::RaycastHit;
using dg::Vector3;

// Places box colliders with Box and casts rays at them through Physics::Raycast, checking which
// collider is hit and the distance, point and normal reported. No frame is stepped between a
// change and the next query, except after Destroy, so queries must read the current transforms,
// layers and enabled states. The constructor names layers 8 and 9 so that tests can build masks
// from "Box" and "Wall"; boxes go on layer 8 unless told otherwise.
class RaycastTest : public dgtest::EngineTest {
 protected:
  RaycastTest() {
    dg::Layers::Define(8, "Box");
    dg::Layers::Define(9, "Wall");
  }
  // The size is local to the object, so a later scale or rotation of the transform changes the box
  // in the world.
  BoxCollider* Box(const char* name, const Vector3& at, const Vector3& size = {1, 1, 1}, int layer = 8) {
    auto* go = dg::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    auto* c = go->AddComponent<BoxCollider>();
    c->SetSize(size);
    return c;
  }
};

TEST_F(RaycastTest, CasesAgainstAFixedScene) {
  Box("near", {0, 0, 5});
  Box("far", {0, 0, 10});
  Box("wall", {3, 0, 0}, {1, 4, 4}, 9);
  auto* rotated = Box("rotated", {-5, 0, 0}, {1, 1, 4});
  // The box now spans x from -7 to -3 and z from -0.5 to 0.5. A ray from x = -10 therefore meets
  // it after 3, and one from z = -5 after 4.5.
  rotated->transform()->SetEulerAngles({0, 90, 0});  // long side now along x
  auto* scaled = Box("scaled", {0, 10, 0});
  scaled->transform()->SetLocalScale({4, 1, 1});
  scaled->SetCenter({0.25f, 0, 0});  // local centre, scaled with the object: x in [-1, 3]

  struct Case {
    const char* what;
    Vector3 origin, dir;
    float maxDistance;
    uint32_t mask;
    // Also decides whether the call should return true; distance and normal are unused for a miss.
    const char* expected;  // null: no hit
    float distance;
    Vector3 normal;
  };
  const uint32_t all = dg::Layers::All, box = dg::Layers::GetMask({"Box"}), wall = dg::Layers::GetMask({"Wall"});
  // Distances run to the face that is met: "near" is centred at z = 5 with size 1, so its face is
  // at 4.5, and a limit of exactly 4.5 still counts. The diagonal ray moves 1.5 along both x and z
  // and meets the edge at (-0.5, 0, 4.5), 1.5 times the root of 2, or 2.1213, from its start. Two
  // faces meet there, and the expected normal is that of the x face.
  const Case cases[] = {
      {"nearest of two", {0, 0, 0}, {0, 0, 1}, 100, all, "near", 4.5f, {0, 0, -1}},
      {"direction need not be unit", {0, 0, 0}, {0, 0, 7}, 100, all, "near", 4.5f, {0, 0, -1}},
      {"beyond max distance", {0, 0, 0}, {0, 0, 1}, 4.4f, all, nullptr, 0, {}},
      {"just within max distance", {0, 0, 0}, {0, 0, 1}, 4.5f, all, "near", 4.5f, {0, 0, -1}},
      {"miss beside", {0.6f, 0, 0}, {0, 0, 1}, 100, box, nullptr, 0, {}},
      {"mask skips the wall layer", {0, 0, 0}, {1, 0, 0}, 100, box, nullptr, 0, {}},
      {"mask on the wall layer", {0, 0, 0}, {1, 0, 0}, 100, wall, "wall", 2.5f, {-1, 0, 0}},
      {"mask hides everything", {0, 0, 0}, {0, 0, 1}, 100, 0, nullptr, 0, {}},
      {"starting inside skips that box", {0, 0, 5}, {0, 0, 1}, 100, all, "far", 4.5f, {0, 0, -1}},
      {"starting inside, nothing beyond", {0, 0, 10}, {0, 0, 1}, 100, all, nullptr, 0, {}},
      {"backwards from behind", {0, 0, 20}, {0, 0, -1}, 100, all, "far", 9.5f, {0, 0, 1}},
      {"rotated box is long in x", {-10, 0, 0}, {1, 0, 0}, 100, all, "rotated", 3, {-1, 0, 0}},
      {"rotated box ends at x = -7", {-7.2f, 0, -5}, {0, 0, 1}, 100, all, nullptr, 0, {}},
      {"rotated box across", {-6.5f, 0, -5}, {0, 0, 1}, 100, all, "rotated", 4.5f, {0, 0, -1}},
      {"scaled box with offset centre", {-5, 10, 0}, {1, 0, 0}, 100, all, "scaled", 4, {-1, 0, 0}},
      {"scaled box far side", {5, 10, 0}, {-1, 0, 0}, 100, all, "scaled", 2, {1, 0, 0}},
      {"diagonal", {-2, 0, 3}, {1, 0, 1}, 100, all, "near", 2.1213f, {-1, 0, 0}},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, all, nullptr, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    bool got = dg::Physics::Raycast(c.origin, c.dir, c.maxDistance, c.mask, hit);
    // Stops the test on a wrong outcome, so that the hit is read only after a cast that found
    // something.
    ASSERT_EQ(got, c.expected != nullptr);
    if (!got) continue;
    EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    // The direction is normalized because distance is in world units, not in multiples of dir: {0,
    // 0, 7} still gives 4.5.
    Vector3 expectedPoint = c.origin + c.dir.normalized() * c.distance;
    EXPECT_NEAR((hit.point - expectedPoint).magnitude(), 0, 1e-3f);
    EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0, 1e-3f);
    EXPECT_EQ(hit.transform(), hit.collider->transform());
  }
}

TEST_F(RaycastTest, TriggersAreSeenUnlessIgnored) {
  auto* volume = Box("volume", {0, 0, 3});
  volume->SetTrigger(true);
  Box("solid", {0, 0, 6});
  RaycastHit hit;
  // With no trigger argument the volume, being nearer, is the hit.
  ASSERT_TRUE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, dg::Layers::All, hit));
  EXPECT_EQ(hit.collider, volume);
  // The argument leaves triggers out for this call alone.
  ASSERT_TRUE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, dg::Layers::All, hit, dg::TriggerQuery::Ignore));
  EXPECT_EQ(hit.collider->gameObject()->name(), "solid");
  // The world's setting does the same for calls that pass no trigger argument.
  dg::PhysicsWorld::Current().queriesHitTriggers = false;
  ASSERT_TRUE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "solid");
}

TEST_F(RaycastTest, QueriesFollowMovesAndLeavesAtOnce) {
  auto* a = Box("a", {0, 0, 5});
  auto* b = Box("b", {0, 0, 8});
  RaycastHit hit;
  ASSERT_TRUE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, a);

  a->transform()->SetPosition({5, 0, 5});  // no frame in between
  ASSERT_TRUE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, b);

  // Box a already stands aside at x = 5, so with b disabled nothing is left on the ray.
  b->SetEnabled(false);
  EXPECT_FALSE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // Enabled again first, so that the next miss can only come from the inactive object.
  b->SetEnabled(true);
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));

  auto* parent = dg::GameObject::Create("parent");
  // The parent is still at the origin, so a stays at (5, 0, 5); moving the parent by -5 then
  // brings it back onto the ray at (0, 0, 5).
  a->transform()->SetParent(parent->transform());
  parent->transform()->SetPosition({-5, 0, 0});  // child follows its parent
  ASSERT_TRUE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider, a);

  a->gameObject()->SetLayer(9);  // layer read at query time
  EXPECT_FALSE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, dg::Layers::GetMask({"Box"}), hit));

  dg::GameObject::Destroy(a->gameObject());
  // The removal is checked after a frame, unlike the changes above, which are queried at once.
  Step();
  EXPECT_FALSE(dg::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(dg::PhysicsWorld::Current().colliderCount(), 0);  // b, inactive, is out too
}

TEST_F(RaycastTest, CopiesAndPrefabSettings) {
  auto* original = Box("original", {0, 0, 5}, {2, 2, 2});
  original->SetTrigger(true);
  // The copy must carry the collider's size and trigger flag, and count as a second collider in
  // the world.
  auto* copy = dg::GameObject::Instantiate(original->gameObject());
  copy->transform()->SetPosition({0, 0, 10});
  auto* cc = copy->GetComponent<BoxCollider>();
  EXPECT_EQ(cc->size(), (Vector3{2, 2, 2}));
  EXPECT_TRUE(cc->isTrigger());
  EXPECT_EQ(dg::PhysicsWorld::Current().colliderCount(), 2);

  // This collider belongs to no object; reading its properties needs none.
  BoxCollider fromData;
  // A vector may be given as an array or as an object with x, y and z; center uses one form and
  // size the other.
  fromData.ReadProperties(
      nlohmann::json::parse(R"({"center":[0,0.6,0],"size":{"x":0.7,"y":1.2,"z":1},"isTrigger":true})"));
  EXPECT_EQ(fromData.center(), (Vector3{0, 0.6f, 0}));
  EXPECT_EQ(fromData.size(), (Vector3{0.7f, 1.2f, 1}));
  EXPECT_TRUE(fromData.isTrigger());
  // An array with too few numbers is refused with an exception from the JSON library.
  EXPECT_THROW(fromData.ReadProperties(nlohmann::json::parse(R"({"size":[1,2]})")), nlohmann::json::exception);
}

}  // namespace
