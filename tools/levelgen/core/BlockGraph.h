// Who waits for whom on a board. Two relations, both drawn a little wider than the exact rules
// (by `margin`) so that rounding in the game can only remove an edge, never add one:
//  - the level model's, asked of the level model's own corridor rule: a basket's corridor sides
//    touch another's -X side or its front edge widened by 0.05, on any height;
//  - the battle's: the three exit rays (0.8 above the root, 0.43 to either side) reach another
//    basket's collider, or another basket lies on this one (more than 0.5 higher, overlapping).
#pragma once

#include <optional>
#include <vector>

#include "core/Footprint.h"

namespace levelgen {

inline constexpr double kGraphMargin = 0.02;

bool ModelBlocks(const Footprint& t, const Footprint& o, double margin = kGraphMargin);
bool BattleBlocks(const Footprint& t, const Footprint& o, double margin = kGraphMargin);

// A directed graph: out[t] lists the baskets t waits for.
struct BlockGraph {
  std::vector<std::vector<int>> out;

  size_t size() const { return out.size(); }
  // A cycle as a list of nodes (first node repeated at the end), or nullopt.
  std::optional<std::vector<int>> FindCycle() const;
  // Whether node `from` reaches node `to` along out-edges.
  bool Reaches(int from, int to) const;
  // The model's blocking depth: 1 plus the depths of all blockers, counted with repetition.
  // Doubles, so that deep piles show as huge rather than wrapping. Only for acyclic graphs.
  std::vector<double> Depths() const;
};

enum class Relation { Model, Battle };

// Builds the relation for every ordered pair of footprints.
BlockGraph BuildGraph(const std::vector<Footprint>& baskets, Relation relation, double margin = kGraphMargin);

}  // namespace levelgen
