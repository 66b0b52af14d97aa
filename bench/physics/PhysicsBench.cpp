// One physics frame of a full basket pile, ours against Bullet's collision world doing the
// same work: 200 baskets, each a solid body and a slightly larger trigger volume; 10 of them
// move a little every frame; trigger contacts are compared with the last frame's; then each
// basket casts its three exit rays (600 rays, 25 units).
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "support/RatioReporter.h"

namespace {

constexpr int kBaskets = 200;
constexpr int kMoving = 10;
constexpr float kRayLength = 25;

struct Basket {
  dg::Vector3 pos;
  float yaw;
  dg::Vector3 forward, right;  // of the yaw, worked out once for both sides
};

// The same pile for both sides, laid out like a level: two layers of 100 baskets on a grid
// with small gaps, the upper layer offset by half a cell so each of its baskets lies across
// the corners of four below; yaws in steps of 90 degrees.
std::vector<Basket> MakePile() {
  // A fixed seed gives both scenes the same yaws, as each builds its own pile.
  std::mt19937 rng(7);
  std::vector<Basket> pile;
  // 2 x 10 x 10 must equal kBaskets, since the loops of both scenes index the pile up to that
  // constant.
  for (int layer = 0; layer < 2; ++layer)
    for (int row = 0; row < 10; ++row)
      for (int col = 0; col < 10; ++col) {
        float yaw = static_cast<float>(rng() % 4) * 90.0f;
        float x = -4.3f + 0.92f * static_cast<float>(col) + 0.46f * static_cast<float>(layer);
        float z = -12.8f + 1.14f * static_cast<float>(row) + 0.57f * static_cast<float>(layer);
        dg::Quaternion q = dg::Quaternion::Euler(0, yaw, 0);
        // The layer number is also the height of the root. Bodies are 1.2 tall, so a lower one
        // reaches y = 1.2 while the upper layer starts at 1.0, and the layers overlap by 0.2.
        pile.push_back({{x, static_cast<float>(layer), z}, yaw, q * dg::Vector3::forward(), q * dg::Vector3::right()});
      }
  return pile;
}

// Depends on nothing but the frame and i, so both scenes move alike. Here i is the number of the
// moving basket (0 to 9), not its pile index; the factor 13 puts the movers out of step. The swing
// is at most 0.15 along x from the starting place, so no drift builds up.
dg::Vector3 MovedPosition(const Basket& b, int frame, int i) {
  return b.pos + dg::Vector3{0.15f * std::sin(0.05f * static_cast<float>(frame + i * 13)), 0, 0};
}

// The three exit rays of a basket: from 0.8 above its root, straight ahead and 0.3 to each side.
template <class Fn>
void ForEachRay(const Basket& b, dg::Vector3 pos, Fn&& fn) {
  // At 0.8 up, the rays of the lower layer pass under the upper bodies, which begin at y = 1.0.
  // The side rays start 0.3 from the middle, still within the body's half width of 0.35.
  dg::Vector3 o = pos + dg::Vector3{0, 0.8f, 0};
  fn(o, b.forward);
  fn(o + b.right * 0.3f, b.forward);
  fn(o - b.right * 0.3f, b.forward);
}

// ---- ours ----

struct OurScene {
  std::vector<Basket> pile = MakePile();
  std::vector<dg::Transform*> roots;
  uint32_t mask = 0;
  int frame = 0;

  // The engine is reset first because the objects and the physics world belong to it. The layer
  // must be defined before the mask is looked up by its name.
  OurScene() {
    dg::Engine::Reset();
    dg::Layers::Define(8, "Box");
    mask = dg::Layers::GetMask({"Box"});
    for (const auto& b : pile) {
      auto* go = dg::GameObject::Create("basket");
      go->SetLayer(8);
      go->transform()->SetPosition(b.pos);
      go->transform()->SetEulerAngles({0, b.yaw, 0});
      auto* body = go->AddComponent<dg::BoxCollider>();
      body->SetCenter({0, 0.6f, 0});
      body->SetSize({0.7f, 1.2f, 1.0f});
      // The volume is 0.05 larger than the body on each side and at the top, and both stand on y =
      // 0 of the root.
      auto* volume = go->AddComponent<dg::BoxCollider>();
      volume->SetCenter({0, 0.65f, 0});
      volume->SetSize({0.8f, 1.3f, 1.1f});
      volume->SetTrigger(true);
      roots.push_back(go->transform());
    }
    // Takes in the contacts of the resting pile, so the first timed frame only has to deal with
    // what changed.
    dg::PhysicsWorld::Current().UpdateTriggers();
  }
  ~OurScene() { dg::Engine::Shutdown(); }

  void Move() {
    ++frame;
    // The step is 200 / 10 = 20, so baskets 0, 20, 40 up to 180 move, five in each layer.
    for (int i = 0; i < kMoving; ++i)
      roots[static_cast<size_t>(i * (kBaskets / kMoving))]->SetPosition(
          MovedPosition(pile[static_cast<size_t>(i * (kBaskets / kMoving))], frame, i));
  }
  int Rays() {
    int hits = 0;
    // Positions are read from the transforms, so rays follow the moved baskets. The directions can
    // come from the pile because Move does not turn anything.
    for (int i = 0; i < kBaskets; ++i)
      ForEachRay(pile[static_cast<size_t>(i)], roots[static_cast<size_t>(i)]->position(),
                 [&](const dg::Vector3& o, const dg::Vector3& d) {
                   dg::RaycastHit hit;
                   hits += dg::Physics::Raycast(o, d, kRayLength, mask, hit) ? 1 : 0;
                 });
    return hits;
  }
};

// ---- Bullet ----

struct SkipOwnPairs : btOverlapFilterCallback {
  // Installing a callback replaces Bullet's own group and mask test, so that test is repeated
  // here. Two solids fail it (group 1 against mask 2), while a solid and a trigger pass both ways.
  // The user index is the basket number, so a basket's body and its own volume are not paired.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    auto* oa = static_cast<btCollisionObject*>(a->m_clientObject);
    auto* ob = static_cast<btCollisionObject*>(b->m_clientObject);
    return oa->getUserIndex() != ob->getUserIndex();
  }
};

// The dispatcher is built from config, and the world from the dispatcher and broadphase, so these
// members must stay declared in this order.
struct BulletScene {
  static constexpr int kSolid = 1, kTrigger = 2;
  std::vector<Basket> pile = MakePile();
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btCollisionWorld world{&dispatcher, &broadphase, &config};
  SkipOwnPairs filter;
  // Bullet takes half extents: 0.35, 0.6, 0.5 here is the 0.7 x 1.2 x 1.0 body of the other scene.
  btBoxShape bodyShape{btVector3(0.35f, 0.6f, 0.5f)};
  btBoxShape volumeShape{btVector3(0.4f, 0.65f, 0.55f)};
  std::vector<std::unique_ptr<btCollisionObject>> bodies, volumes;
  std::vector<uint64_t> contacts, current;
  int frame = 0;

  BulletScene() {
    world.setForceUpdateAllAabbs(false);
    // Must come before objects are added, because the filter is asked when a pair enters the
    // cache.
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    for (int i = 0; i < kBaskets; ++i) {
      auto body = std::make_unique<btCollisionObject>();
      body->setCollisionShape(&bodyShape);
      // The filter reads this index as soon as the object joins the world, so it is set
      // beforehand.
      body->setUserIndex(i);
      auto volume = std::make_unique<btCollisionObject>();
      volume->setCollisionShape(&volumeShape);
      volume->setCollisionFlags(volume->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      volume->setUserIndex(i);
      // Solids never pair with solids: only pairs with a trigger matter, as on our side.
      world.addCollisionObject(body.get(), kSolid, kTrigger);
      world.addCollisionObject(volume.get(), kTrigger, kSolid | kTrigger);
      bodies.push_back(std::move(body));
      volumes.push_back(std::move(volume));
      // Placing comes after both objects are added, since updating a bounding box needs the
      // broadphase entry that adding creates.
      Place(i, pile[static_cast<size_t>(i)].pos);
    }
    // Room set aside up front keeps the lists from growing inside the timed loop while there are
    // no more than 2048 contacts.
    contacts.reserve(2048);
    current.reserve(2048);
    Triggers();
  }

  void Place(int i, const dg::Vector3& p) {
    dg::Quaternion q = dg::Quaternion::Euler(0, pile[static_cast<size_t>(i)].yaw, 0);
    btQuaternion bq(q.x, q.y, q.z, q.w);
    // A Bullet box is centred on its object's origin, while a basket's position is its foot. An
    // upper basket at y = 1 therefore gets its body centre at 1.6 and its volume centre at 1.65.
    btTransform tb(bq, btVector3(p.x, p.y, p.z) + btTransform(bq) * btVector3(0, 0.6f, 0));
    btTransform tv(bq, btVector3(p.x, p.y, p.z) + btTransform(bq) * btVector3(0, 0.65f, 0));
    bodies[static_cast<size_t>(i)]->setWorldTransform(tb);
    volumes[static_cast<size_t>(i)]->setWorldTransform(tv);
    world.updateSingleAabb(bodies[static_cast<size_t>(i)].get());
    world.updateSingleAabb(volumes[static_cast<size_t>(i)].get());
  }

  void Move() {
    ++frame;
    for (int i = 0; i < kMoving; ++i) {
      int k = i * (kBaskets / kMoving);
      Place(k, MovedPosition(pile[static_cast<size_t>(k)], frame, i));
    }
  }

  // Runs the collision pass, collects one key per touching pair and returns how many pairs began
  // or ended since the last call.
  size_t Triggers() {
    world.performDiscreteCollisionDetection();
    current.clear();
    int n = dispatcher.getNumManifolds();
    for (int m = 0; m < n; ++m) {
      btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
      // A manifold can exist for a pair whose bounding boxes overlap without the shapes touching.
      if (pm->getNumContacts() == 0) continue;
      // Taking the smaller address first gives a pair the same key whichever way round Bullet
      // reports it.
      auto a = reinterpret_cast<uintptr_t>(pm->getBody0()), b = reinterpret_cast<uintptr_t>(pm->getBody1());
      current.push_back(static_cast<uint64_t>(std::min(a, b) * 31 + std::max(a, b)));
    }
    std::sort(current.begin(), current.end());
    size_t changes = 0, i = 0, j = 0;
    // Both lists are sorted, so one walk finds the differences. With contacts 3, 7 and current 7,
    // 9: 3 has ended, 7 stays, 9 is new, giving 2 changes.
    while (i < contacts.size() || j < current.size()) {
      if (j == current.size() || (i < contacts.size() && contacts[i] < current[j])) {
        ++changes;
        ++i;
      } else if (i == contacts.size() || current[j] < contacts[i]) {
        ++changes;
        ++j;
      } else {
        ++i;
        ++j;
      }
    }
    // This frame's keys become the next call's old list, and the swap keeps both buffers for
    // reuse.
    contacts.swap(current);
    return changes;
  }

  int Rays() {
    int hits = 0;
    for (int i = 0; i < kBaskets; ++i) {
      // The objects hold box centres, so the root position is worked out again: basket 40 is mover
      // 40 / 20 = 2. Before the first Move the pile position must be used, because the sine is
      // already non-zero at frame 0 for movers 1 to 9.
      dg::Vector3 pos = frame > 0 && i % (kBaskets / kMoving) == 0 && i / (kBaskets / kMoving) < kMoving
                            ? MovedPosition(pile[static_cast<size_t>(i)], frame, i / (kBaskets / kMoving))
                            : pile[static_cast<size_t>(i)].pos;
      ForEachRay(pile[static_cast<size_t>(i)], pos, [&](const dg::Vector3& o, const dg::Vector3& d) {
        // Bullet takes an end point instead of a direction and length, hence the scaling by 25.
        btVector3 from(o.x, o.y, o.z), to = from + btVector3(d.x, d.y, d.z) * kRayLength;
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        hits += cb.hasHit() ? 1 : 0;
      });
    }
    return hits;
  }
};

void BM_Frame_ours(benchmark::State& state) {
  OurScene scene;
  // Fetched after the scene is built, because its constructor resets the engine.
  auto& world = dg::PhysicsWorld::Current();
  for (auto _ : state) {
    scene.Move();
    world.UpdateTriggers();
    benchmark::DoNotOptimize(scene.Rays());
  }
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}

void BM_Frame_peer(benchmark::State& state) {
  BulletScene scene;
  for (auto _ : state) {
    scene.Move();
    benchmark::DoNotOptimize(scene.Triggers());
    benchmark::DoNotOptimize(scene.Rays());
  }
  state.counters["contacts"] = static_cast<double>(scene.contacts.size());
}

void BM_Triggers_ours(benchmark::State& state) {
  OurScene scene;
  auto& world = dg::PhysicsWorld::Current();
  for (auto _ : state) {
    scene.Move();
    world.UpdateTriggers();
  }
}

void BM_Triggers_peer(benchmark::State& state) {
  BulletScene scene;
  for (auto _ : state) {
    scene.Move();
    benchmark::DoNotOptimize(scene.Triggers());
  }
}

void BM_Rays_ours(benchmark::State& state) {
  OurScene scene;
  int hits = 0;
  // Nothing moves in this loop, so each pass casts the same 600 rays from the resting pile.
  for (auto _ : state) benchmark::DoNotOptimize(hits = scene.Rays());
  state.counters["hits"] = hits;
}

void BM_Rays_peer(benchmark::State& state) {
  BulletScene scene;
  int hits = 0;
  for (auto _ : state) benchmark::DoNotOptimize(hits = scene.Rays());
  state.counters["hits"] = hits;
}

}  // namespace

BENCHMARK(BM_Frame_ours)->Name("PhysicsFrame200/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_peer)->Name("PhysicsFrame200/peer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Triggers_ours)->Name("Triggers200/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Triggers_peer)->Name("Triggers200/peer")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rays_ours)->Name("Rays600/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rays_peer)->Name("Rays600/peer")->Unit(benchmark::kMicrosecond);

DG_BENCHMARK_MAIN_WITH_RATIOS()
