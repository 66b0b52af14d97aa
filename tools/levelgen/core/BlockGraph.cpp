// Blocking relations and their cycles.
#include "core/BlockGraph.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "levelmodel/map/BattleLayout.h"
#include "levelmodel/model/CorridorRule.h"

namespace levelgen {

namespace {
// Decides, for ordered pairs of footprints, whether one waits for the other, and gathers the
// answers into adjacency lists that can be searched for cycles, reachability and depth. BuildGraph
// tests the pairs with ModelBlocks or BattleBlocks: the first hands float outlines to the level
// model's corridor test, the second works in doubles in the waiting basket's local frame. Node
// numbers are indices into the footprint vector, so a graph means something only next to the
// vector it was built from.
Varnel::CarOutline OutlineOf(const Footprint& f) {
  return Varnel::CarOutline::Of(
      Varnel::CarHeading(static_cast<float>(f.cx), static_cast<float>(f.cz), static_cast<float>(f.heading)),
      static_cast<float>(2 * f.halfW), static_cast<float>(2 * f.halfL));
}
}  // namespace

bool ModelBlocks(const Footprint& t, const Footprint& o, double margin) {
  // Cars standing on the same spot never block each other.
  const double dx = t.cx - o.cx, dy = t.y - o.y, dz = t.cz - o.cz;
  if (dx * dx + dy * dy + dz * dz < 1e-10) return false;
  return Varnel::CorridorMeets(OutlineOf(t), OutlineOf(o), static_cast<float>(margin));
}

bool BattleBlocks(const Footprint& t, const Footprint& o, double margin) {
  const double rise = o.y - t.y;
  // The overlap test grows both footprints, so each gets half the trigger margin. A basket resting
  // on t blocks it here whatever the ray height says.
  if (rise > BattleLayout::Exact::kPinRise && Overlaps(t, o, BattleLayout::Exact::kTriggerMargin / 2)) return true;
  const double rayY = t.y + BattleLayout::Exact::kRayHeight;
  if (rayY < o.y - margin || rayY > o.y + BattleLayout::Exact::kBasketHeight + margin) return false;
  auto corners = o.Corners(margin);
  // In t's own frame the exit runs along +Z from z = 0, so one upright box covers the strip
  // between the outer rays, and a basket lying between two rays counts as well.
  for (Point2& c : corners) c = t.ToLocal(c);
  const double spread = BattleLayout::Exact::kRayHalfSpread + margin;
  return QuadTouchesBox(corners, -spread, spread, 0, BattleLayout::Exact::kRayLength);
}

BlockGraph BuildGraph(const std::vector<Footprint>& baskets, Relation relation, double margin) {
  BlockGraph g;
  g.out.resize(baskets.size());
  for (size_t t = 0; t < baskets.size(); ++t)
    for (size_t o = 0; o < baskets.size(); ++o) {
      if (t == o) continue;
      const bool blocks = relation == Relation::Model ? ModelBlocks(baskets[t], baskets[o], margin)
                                                      : BattleBlocks(baskets[t], baskets[o], margin);
      if (blocks) g.out[t].push_back(static_cast<int>(o));
    }
  return g;
}

std::optional<std::vector<int>> BlockGraph::FindCycle() const {
  enum { White, Grey, Black };
  std::vector<int> colour(out.size(), White);
  for (size_t root = 0; root < out.size(); ++root) {
    if (colour[root] != White) continue;
    // Iterative depth-first walk: (node, next edge index).
    std::vector<std::pair<int, size_t>> stack{{static_cast<int>(root), 0}};
    colour[root] = Grey;
    while (!stack.empty()) {
      // The stored edge index lets a node resume where it left off. Both names refer into the
      // stack, so they must not be used after the emplace_back below, which may move its elements.
      auto& [node, edge] = stack.back();
      if (edge == out[static_cast<size_t>(node)].size()) {
        colour[static_cast<size_t>(node)] = Black;
        stack.pop_back();
        continue;
      }
      const int next = out[static_cast<size_t>(node)][edge++];
      if (colour[static_cast<size_t>(next)] == Grey) {
        // A grey node is still on the stack, so the edge closes a loop. With 0, 1, 2, 3 on the
        // stack and an edge 3 to 1, this collects 1, 3, 2, 1 and reverses it to 1, 2, 3, 1.
        std::vector<int> cycle{next};
        for (auto it = stack.rbegin(); it != stack.rend() && it->first != next; ++it) cycle.push_back(it->first);
        cycle.push_back(next);
        std::reverse(cycle.begin(), cycle.end());
        return cycle;
      }
      if (colour[static_cast<size_t>(next)] == White) {
        colour[static_cast<size_t>(next)] = Grey;
        stack.emplace_back(next, 0);
      }
    }
  }
  return std::nullopt;
}

// The start is not marked as seen, so asking whether a node reaches itself is true just when a
// real loop leads back to it.
bool BlockGraph::Reaches(int from, int to) const {
  std::vector<char> seen(out.size(), 0);
  std::vector<int> todo{from};
  while (!todo.empty()) {
    const int n = todo.back();
    todo.pop_back();
    for (int m : out[static_cast<size_t>(n)]) {
      if (m == to) return true;
      if (!seen[static_cast<size_t>(m)]) {
        seen[static_cast<size_t>(m)] = 1;
        todo.push_back(m);
      }
    }
  }
  return false;
}

std::vector<double> BlockGraph::Depths() const {
  std::vector<double> depth(out.size(), 0);
  std::function<double(int)> visit = [&](int n) -> double {
    // Zero means not computed yet, since a finished depth is at least 1. If a waits for b and c,
    // and both wait for d, then d is 1, b and c are 2 and a is 5.
    if (depth[static_cast<size_t>(n)] > 0) return depth[static_cast<size_t>(n)];
    double d = 1;
    for (int m : out[static_cast<size_t>(n)]) d += visit(m);
    return depth[static_cast<size_t>(n)] = d;
  };
  for (size_t n = 0; n < out.size(); ++n) visit(static_cast<int>(n));
  return depth;
}

}  // namespace levelgen
