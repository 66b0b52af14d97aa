// Bounding-volume tree over axis-aligned boxes: the broad phase of ray casts and trigger
// overlaps. Refitted when boxes move and rebuilt from scratch when that has loosened it (cheap
// at a few hundred boxes), reusing its buffers so a rebuild allocates nothing once warm.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace dg {

class BoxTree {
 public:
  struct Item {
    Vector3 min, max;
    uint32_t id;
  };

  // Takes the items (their order is changed) and builds the tree. Ids must be below `idLimit`.
  void Build(std::vector<Item>& items, uint32_t idLimit);
  bool empty() const { return nodes_.empty(); }
  // Moves one item's box; Refit() then brings the inner nodes up to date. The tree stays
  // correct, though it may grow looser than a rebuild until the next Build.
  void UpdateItem(uint32_t id, const Vector3& min, const Vector3& max);
  void Refit();
  // How much looser the tree is than when it was built (1 = as built), by the summed surface
  // of its nodes, which is what a ray's traversal cost follows.
  float looseness() const {
    if (area_ <= builtArea_) return 1.0f;
    return builtArea_ > 0 ? area_ / builtArea_ : 1e30f;  // built from flat boxes that have since grown
  }

  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }

  // Calls `leaf(id, tBest&)` for every item whose box the ray (unit `dir`) meets before the
  // current best distance, nearest subtrees first; the callback lowers tBest on a hit.
  template <class Fn>
  void Ray(const Vector3& origin, const Vector3& dir, float maxDistance, Fn&& leaf) const;
  // Calls `fn(id)` for every item whose box overlaps [min, max].
  template <class Fn>
  void Overlaps(const Vector3& min, const Vector3& max, Fn&& fn) const;

 private:
  struct Node {
    Vector3 min, max;
    int first;  // leaf: first item; inner: the left child (the right one is first + 1)
    int count;  // > 0 for a leaf
  };
  void BuildNode(int index, int begin, int end);
  // Branch-free slab test: the ray's inverse direction is finite (see Ray), so no NaN arises.
  template <class Box>
  static bool SlabHit(const Box& n, const Vector3& o, const Vector3& inv, float tMax, float& tNear) {
    float x1 = (n.min.x - o.x) * inv.x, x2 = (n.max.x - o.x) * inv.x;
    float y1 = (n.min.y - o.y) * inv.y, y2 = (n.max.y - o.y) * inv.y;
    float z1 = (n.min.z - o.z) * inv.z, z2 = (n.max.z - o.z) * inv.z;
    float t0 = Max1(Max1(Min1(x1, x2), Min1(y1, y2)), Max1(Min1(z1, z2), 0.0f));
    float t1 = Min1(Min1(Max1(x1, x2), Max1(y1, y2)), Min1(Max1(z1, z2), tMax));
    tNear = t0;
    return t0 <= t1;
  }
  static float Min1(float a, float b) { return a < b ? a : b; }
  static float Max1(float a, float b) { return a > b ? a : b; }
  static float SafeInverse(float d) {
    // A huge finite value instead of infinity keeps 0 * inf out of the slab test.
    if (d > -1e-20f && d < 1e-20f) return d < 0 ? -1e30f : 1e30f;
    return 1.0f / d;
  }

  static float Area(const Node& n) {
    Vector3 d = n.max - n.min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
  float TotalArea() const;

  float area_ = 0, builtArea_ = 0;
  std::vector<Node> nodes_;
  std::vector<Item> items_;
  std::vector<int> itemOf_;  // id -> index in items_, -1 when absent
};

template <class Fn>
void BoxTree::Ray(const Vector3& origin, const Vector3& dir, float maxDistance, Fn&& leaf) const {
  if (nodes_.empty()) return;
  Vector3 inv{SafeInverse(dir.x), SafeInverse(dir.y), SafeInverse(dir.z)};
  float best = maxDistance;
  float tNear = 0;
  if (!SlabHit(nodes_[0], origin, inv, best, tNear)) return;
  struct Entry {
    int node;
    float t;
  };
  Entry stack[64];
  int top = 0;
  stack[top++] = {0, tNear};
  while (top > 0) {
    Entry e = stack[--top];
    if (e.t > best) continue;
    const Node& n = nodes_[static_cast<size_t>(e.node)];
    if (n.count > 0) {
      for (int i = 0; i < n.count; ++i) {
        // The item's own bounds are a cheap first test before the exact one.
        const Item& it = items_[static_cast<size_t>(n.first + i)];
        float tItem;
        if (SlabHit(it, origin, inv, best, tItem)) leaf(it.id, best);
      }
      continue;
    }
    float tl = 0, tr = 0;
    bool hl = SlabHit(nodes_[static_cast<size_t>(n.first)], origin, inv, best, tl);
    bool hr = SlabHit(nodes_[static_cast<size_t>(n.first + 1)], origin, inv, best, tr);
    // Push the farther child first so the nearer one is visited first.
    if (hl && hr) {
      if (tl <= tr) {
        stack[top++] = {n.first + 1, tr};
        stack[top++] = {n.first, tl};
      } else {
        stack[top++] = {n.first, tl};
        stack[top++] = {n.first + 1, tr};
      }
    } else if (hl) {
      stack[top++] = {n.first, tl};
    } else if (hr) {
      stack[top++] = {n.first + 1, tr};
    }
  }
}

template <class Fn>
void BoxTree::Overlaps(const Vector3& min, const Vector3& max, Fn&& fn) const {
  if (nodes_.empty()) return;
  int stack[64];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& n = nodes_[static_cast<size_t>(stack[--top])];
    if (n.max.x < min.x || n.min.x > max.x || n.max.y < min.y || n.min.y > max.y || n.max.z < min.z || n.min.z > max.z)
      continue;
    if (n.count > 0) {
      for (int i = 0; i < n.count; ++i) {
        const Item& it = items_[static_cast<size_t>(n.first + i)];
        if (it.max.x < min.x || it.min.x > max.x || it.max.y < min.y || it.min.y > max.y || it.max.z < min.z ||
            it.min.z > max.z)
          continue;
        fn(it.id);
      }
      continue;
    }
    stack[top++] = n.first;
    stack[top++] = n.first + 1;
  }
}

}  // namespace dg
