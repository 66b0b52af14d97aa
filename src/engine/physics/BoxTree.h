// Bounding-volume tree over axis-aligned boxes: the broad phase of ray casts and trigger
// overlaps. Rebuilt from scratch when anything moved (cheap at a few hundred boxes), reusing
// its buffers so a rebuild allocates nothing once warm.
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

  // Takes the items (their order is changed) and builds the tree.
  void Build(std::vector<Item>& items);
  bool empty() const { return nodes_.empty(); }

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
  static bool SlabHit(const Node& n, const Vector3& o, const Vector3& inv, float tMax, float& tNear) {
    float t0 = 0, t1 = tMax;
    for (int a = 0; a < 3; ++a) {
      float lo = (n.min[a] - o[a]) * inv[a], hi = (n.max[a] - o[a]) * inv[a];
      if (lo > hi) std::swap(lo, hi);
      // NaN from 0 * inf (ray on a slab plane) must not reject the node.
      if (lo > t0) t0 = lo;
      if (hi < t1) t1 = hi;
      if (t0 > t1) return false;
    }
    tNear = t0;
    return true;
  }

  std::vector<Node> nodes_;
  std::vector<Item> items_;
};

template <class Fn>
void BoxTree::Ray(const Vector3& origin, const Vector3& dir, float maxDistance, Fn&& leaf) const {
  if (nodes_.empty()) return;
  Vector3 inv{1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z};
  float best = maxDistance;
  float tNear = 0;
  if (!SlabHit(nodes_[0], origin, inv, best, tNear)) return;
  struct Entry { int node; float t; };
  Entry stack[64];
  int top = 0;
  stack[top++] = {0, tNear};
  while (top > 0) {
    Entry e = stack[--top];
    if (e.t > best) continue;
    const Node& n = nodes_[static_cast<size_t>(e.node)];
    if (n.count > 0) {
      for (int i = 0; i < n.count; ++i) leaf(items_[static_cast<size_t>(n.first + i)].id, best);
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
    if (n.max.x < min.x || n.min.x > max.x || n.max.y < min.y || n.min.y > max.y || n.max.z < min.z ||
        n.min.z > max.z)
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
