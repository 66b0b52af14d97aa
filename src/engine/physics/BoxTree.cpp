// Building and refitting the bounding-volume tree.
#include "engine/physics/BoxTree.h"

#include <algorithm>

namespace dg {

namespace {
// Builds a binary tree of bounding boxes in flat arrays, with up to two items per leaf. Build
// orders the items so that each leaf covers a contiguous run of them, then records where each id
// ended up. UpdateItem changes only the item's own box, so Refit must run before the next query;
// it also renews the area total that is compared with the one from the last Build.
constexpr int kLeafSize = 2;
}

void BoxTree::Build(std::vector<Item>& items, uint32_t idLimit) {
  // The caller gets the previous item buffer back, so its capacity can be reused; its contents are
  // stale.
  items_.swap(items);
  nodes_.clear();
  itemOf_.assign(idLimit, -1);
  area_ = builtArea_ = 0;
  if (items_.empty()) return;
  // Every leaf holds at least one item, so n items need at most 2n - 1 nodes.
  nodes_.reserve(items_.size() * 2);
  nodes_.push_back({});
  BuildNode(0, 0, static_cast<int>(items_.size()));
  // Only now are the positions final, because BuildNode reorders the items.
  for (size_t i = 0; i < items_.size(); ++i) itemOf_[items_[i].id] = static_cast<int>(i);
  area_ = builtArea_ = TotalArea();
}

float BoxTree::TotalArea() const {
  float sum = 0;
  for (const Node& n : nodes_) sum += Area(n);
  return sum;
}

void BoxTree::UpdateItem(uint32_t id, const Vector3& min, const Vector3& max) {
  if (id >= itemOf_.size() || itemOf_[id] < 0) return;
  Item& it = items_[static_cast<size_t>(itemOf_[id])];
  it.min = min;
  it.max = max;
}

void BoxTree::Refit() {
  // Children always sit after their parent, so one backward pass suffices.
  for (size_t k = nodes_.size(); k-- > 0;) {
    Node& n = nodes_[k];
    if (n.count > 0) {
      const Item& first = items_[static_cast<size_t>(n.first)];
      n.min = first.min;
      n.max = first.max;
      for (int i = 1; i < n.count; ++i) {
        const Item& it = items_[static_cast<size_t>(n.first + i)];
        n.min = Min(n.min, it.min);
        n.max = Max(n.max, it.max);
      }
    } else {
      const Node& l = nodes_[static_cast<size_t>(n.first)];
      const Node& r = nodes_[static_cast<size_t>(n.first + 1)];
      n.min = Min(l.min, r.min);
      n.max = Max(l.max, r.max);
    }
  }
  area_ = TotalArea();
}

void BoxTree::BuildNode(int index, int begin, int end) {
  // Median split on the longest axis of the centres keeps the depth at log2(n), well inside
  // the query stacks.
  Vector3 lo = items_[static_cast<size_t>(begin)].min, hi = items_[static_cast<size_t>(begin)].max;
  Vector3 clo = (lo + hi) * 0.5f, chi = clo;
  for (int i = begin; i < end; ++i) {
    const Item& it = items_[static_cast<size_t>(i)];
    lo = Min(lo, it.min);
    hi = Max(hi, it.max);
    Vector3 c = (it.min + it.max) * 0.5f;
    clo = Min(clo, c);
    chi = Max(chi, c);
  }
  Node& node = nodes_[static_cast<size_t>(index)];
  node.min = lo;
  node.max = hi;
  int count = end - begin;
  if (count <= kLeafSize) {
    node.first = begin;
    node.count = count;
    return;
  }
  Vector3 extent = chi - clo;
  int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  int mid = begin + count / 2;
  // Splitting by position halves the range even when all centres coincide, so the recursion ends:
  // 5 items become 2 and 3, and the 3 become 1 and 2. Comparing min + max orders by centre without
  // halving.
  std::nth_element(
      items_.begin() + begin, items_.begin() + mid, items_.begin() + end,
      [axis](const Item& a, const Item& b) { return a.min[axis] + a.max[axis] < b.min[axis] + b.max[axis]; });
  int left = static_cast<int>(nodes_.size());
  node.first = left;
  node.count = 0;
  // Children sit side by side; `node` may not be used past these pushes.
  nodes_.push_back({});
  nodes_.push_back({});
  BuildNode(left, begin, mid);
  BuildNode(left + 1, mid, end);
}

}  // namespace dg
