// The battle's own view of who may leave, built from the real basket and park prefabs: the
// three exit rays (at their height, with their spread and length) against the baskets'
// colliders and the parks' hut and exit area, and pinning by a basket lying more than 0.5
// higher whose trigger volume touches. Also the thresholds: how close a pair sits to the edge
// where a rule flips, so maps keep clear of what single-precision rounding would decide.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Footprint.h"
#include "levelmodel/map/LayerTypeData.h"

namespace levelgen {

// A box standing on the board: a rectangle on the ground between two heights.
struct Solid {
  Footprint area;
  double y0 = 0, y1 = 0;
};

struct BattleShapes {
  // The basket body's collider (unit length along its facing axis, stretched by size) and the
  // margin of its trigger volume.
  double basketW = 0.7, basketH = 1.2, basketL = 0.7, basketY0 = 0, trigger = 0.1;
  // The park's hut and exit area, in the park's local frame.
  Solid hut, exit;

  // Reads the sizes from "Model/Box/box_blue" and "Model/BoxEnter" under the current asset
  // root; nullopt with `error` set when they are missing or lack their colliders.
  static std::optional<BattleShapes> Load(std::string* error);
  // The sizes the shipped prefabs have (for tests and tools without an asset root).
  static const BattleShapes& Default();

  Solid BasketSolid(const BasketArrangeData& b) const;
  // The hut and the exit area.
  std::array<Solid, 2> ParkSolids(const BaseArrangeData& park) const;
  // Where a park puts its next basket, facing the park's way.
  BasketArrangeData ParkBasket(const BaseArrangeData& park, ScaleType size) const;
};

// Whether one of `t`'s exit rays meets `o` grown by `margin` (negative shrinks). A ray starting
// inside `o` does not meet it.
bool RaysMeet(const BasketArrangeData& t, const Solid& o, double margin = 0);
// Whether `o` lies on `t`: more than the pin rise higher and their trigger volumes touch.
bool PinnedBy(const BattleShapes& s, const BasketArrangeData& t, const BasketArrangeData& o, double margin = 0);
// Either of the two: `t` waits for `o` in the battle.
bool BattleWaits(const BattleShapes& s, const BasketArrangeData& t, const BasketArrangeData& o, double margin = 0);

// Whether the rule flips within `eps` either way for the pair: the level model's corridor test
// or the battle's rays and pins.
bool NearModelThreshold(const BasketArrangeData& t, const BasketArrangeData& o, double eps);
bool NearBattleThreshold(const BattleShapes& s, const BasketArrangeData& t, const BasketArrangeData& o, double eps);

}  // namespace levelgen
