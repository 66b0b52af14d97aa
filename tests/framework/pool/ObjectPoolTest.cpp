// The object pool: names, reuse in recycle order, parents and poses, Clear, and dead or
// missing entries.
#include "framework/pool/ObjectPool.h"

#include "engine/assets/AssetDb.h"
#include "engine/assets/PrefabCache.h"
#include "framework/pool/PointData.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace {

// Gives the pool two small templates in a temporary asset folder. The files are written and the
// asset root is set before Init, so the pool never looks into the shipped assets.
class ObjectPoolTest : public dgtest::GameTest {
 protected:
  ObjectPoolTest() {
    // The height of 1 and the child "trail" are there so that a test can tell a true clone of the
    // template from an empty object.
    dir.Write("Bullet.json", R"({"name":"Bullet","transform":{"position":[0,1,0]},"children":[{"name":"trail"}]})");
    dir.Write("Model/Box/box_red.json", R"({"name":"box_red"})");
    dg::AssetDb::SetRoot(dir.path());
    pool.Init();
  }
  // Counts template files read from disk, which is how the tests tell a reused template or object
  // from a reloaded one.
  int filesRead() { return engine().Service<dg::PrefabCache>().filesRead(); }

  dgtest::TempDir dir;
  ObjectPool& pool = ObjectPool::Instance();
};

TEST_F(ObjectPoolTest, NewObjectsAreClonesOfATemplateLoadedOnce) {
  ASSERT_NE(pool.PoolTrans(), nullptr);
  EXPECT_EQ(pool.PoolTrans()->gameObject()->name(), "Pool");
  auto* a = pool.Get("Bullet", false);
  auto* b = pool.Get("Bullet", false);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Bullet(Clone)");
  EXPECT_EQ(b->name(), "Bullet(Clone)");
  // With no parent given, a new object is placed under the pool's own node.
  EXPECT_EQ(a->transform()->parent(), pool.PoolTrans());
  EXPECT_NE(a->transform()->Find("trail"), nullptr);
  EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 1);
  // Two clones, one file read: the second Get used the template kept from the first.
  EXPECT_EQ(filesRead(), 1);

  // The folder and the name are joined to find Model/Box/box_red.json, while the object itself is
  // named after the last part only.
  auto* box = pool.Get("Model/Box", "box_red", true);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->name(), "box_red(Clone)");
}

TEST_F(ObjectPoolTest, RecycledObjectsComeBackInRecycleOrderUnderTheNewParent) {
  auto* a = pool.Get("Bullet", false);
  auto* b = pool.Get("Bullet", false);
  auto* holder = dg::GameObject::Create("Holder");
  // The object gets a parent, position, rotation and scale of its own, so the checks below can
  // show which of them Recycle and Get change.
  a->transform()->SetParent(holder->transform(), false);
  a->transform()->SetLocalPosition({3, 4, 5});
  a->transform()->SetLocalEulerAngles({0, 45, 0});
  a->transform()->SetLocalScale({2, 2, 2});

  // The second argument asks for a return to the pool's node. With false the object is only
  // switched off and stays where it is in the scene, yet it is still available for reuse.
  EXPECT_EQ(pool.Recycle(a, false), a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), holder->transform()) << "no reset: stays under its old parent";
  pool.Recycle(b, true);
  EXPECT_EQ(b->transform()->parent(), pool.PoolTrans());

  auto* target = dg::GameObject::Create("Target");
  // Two objects are idle and a was recycled first, so it comes out first. Get switches it on,
  // moves it under the target and clears its position and rotation, but a scale set by the last
  // user survives.
  auto* first = pool.Get("Bullet", target->transform(), true);
  EXPECT_EQ(first, a);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(first->transform()->parent(), target->transform());
  EXPECT_FLOAT_EQ(first->transform()->localPosition().x, 0);
  EXPECT_FLOAT_EQ(first->transform()->localPosition().z, 0);
  EXPECT_NEAR(first->transform()->localEulerAngles().y, 0, 1e-4);
  EXPECT_FLOAT_EQ(first->transform()->localScale().x, 2) << "scale is left alone";
  EXPECT_EQ(pool.Get("Bullet", false), b);
  // Neither reuse touched the disk; the one read is from the first Get of the test.
  EXPECT_EQ(filesRead(), 1);
}

TEST_F(ObjectPoolTest, ClearForgetsIdleObjectsAndTemplates) {
  auto* a = pool.Get("Bullet", false);
  pool.Recycle(a, true);
  // Clear drops the pool's record of idle objects but does not destroy them: a is still in the
  // scene afterwards, inactive and under the pool's node.
  pool.Clear();
  auto* fresh = pool.Get("Bullet", false);
  EXPECT_NE(fresh, a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->transform()->parent(), pool.PoolTrans());
  // The entry is there because the Get after Clear needed the template again.
  EXPECT_TRUE(pool.GODic.count("Bullet"));
}

TEST_F(ObjectPoolTest, ARenamedObjectIsKeptUnderItsNewName) {
  auto* a = pool.Get("Bullet", false);
  a->SetName("Special");
  // Recycle files an object by the name it has at that moment. A clone left as "Bullet(Clone)"
  // goes back under "Bullet", but this one goes under "Special", so the next Get of a Bullet makes
  // a new one.
  pool.Recycle(a, true);
  EXPECT_NE(pool.Get("Bullet", false), a);
  // Indexing a key that is not there creates an empty entry, so a failure would show as size 0.
  EXPECT_EQ(pool.poolDic["Special"].size(), 1u);
}

// Objects a and b are ahead of c in the idle queue, in the two stages of destruction: one already
// removed, the other marked but still present until the next frame. Get has to pass over both
// without an error and hand out c.
TEST_F(ObjectPoolTest, IdleObjectsDestroyedMeanwhileAreSkipped) {
  auto* a = pool.Get("Bullet", false);
  auto* b = pool.Get("Bullet", false);
  auto* c = pool.Get("Bullet", false);
  pool.Recycle(a, true);
  pool.Recycle(b, true);
  pool.Recycle(c, true);
  dg::GameObject::Destroy(a);
  Step();                      // a is gone
  dg::GameObject::Destroy(b);  // b is on its way out
  EXPECT_EQ(pool.Get("Bullet", false), c);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);
}

TEST_F(ObjectPoolTest, AMissingTemplateGivesNullWithTheLoggedPath) {
  EXPECT_EQ(pool.Get("Model/Ghost", "ghost_blue", true), nullptr);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Model/Ghost/ghost_blue"));
  // A failed load leaves no empty template entry behind.
  EXPECT_FALSE(pool.GODic.count("ghost_blue"));
}

// Uses no fixture, so it resets the world itself before and after; otherwise its objects would
// reach into neighbouring tests.
TEST(PointDataTest, TakesLocalOrWorldValues) {
  dgtest::ResetWorld();
  auto* parent = dg::GameObject::Create("P");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 2});
  auto* child = dg::GameObject::Create("C", parent->transform());
  child->transform()->SetLocalPosition({1, 0, 0});
  PointData local(*child->transform(), true), world(*child->transform(), false);
  EXPECT_FLOAT_EQ(local.pos.x, 1);
  // The parent stands at 10 with scale 2, so the child's local 1 lies at 10 + 2 * 1 = 12 in the
  // world. In the same way its own scale of 1 becomes 2.
  EXPECT_FLOAT_EQ(world.pos.x, 12);
  EXPECT_FLOAT_EQ(local.scale.x, 1);
  EXPECT_FLOAT_EQ(world.scale.x, 2);
  // Reset returns to position 0 and scale 1, not to the values the object was built from.
  world.Reset();
  EXPECT_FLOAT_EQ(world.pos.x, 0);
  EXPECT_FLOAT_EQ(world.scale.y, 1);
  dgtest::ResetWorld();
}

}  // namespace
