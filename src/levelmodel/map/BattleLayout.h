// The battle's world layout in one place: board, walls, turret row, basket sizes, exit rays and
// the physics layers, shared by the battle and the level tools; the scene prefabs' generator
// reads a copy from tools/shared/battle_constants.json, which a test keeps equal.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/map/ScaleType.h"

namespace BattleLayout {

// The lengths the level tools share, each written once as a double: the shipped maps are
// generated from these decimals. The battle reads the nearest float of those it needs, below.
namespace Exact {
// The pile's area on the ground plane.
inline constexpr double kBoardMinX = -4.6, kBoardMaxX = 4.6, kBoardMinZ = -13.0, kBoardMaxZ = -1.6;
// Boundary walls around the board; every basket's way straight ahead ends at one of them.
inline constexpr double kWallLeftX = -5.0, kWallRightX = 5.0, kWallDownZ = -13.5, kWallTopZ = -1.3;
// Baskets: 0.7 wide and long before the stretch, the collider 1.2 high from the ground up (the
// exit rays pass at 0.8), the trigger this much larger on every side. A basket standing more
// than kPinRise higher than one it touches pins it.
inline constexpr double kBasketWidth = 0.7;
inline constexpr double kBasketHeight = 1.2;
inline constexpr double kTriggerMargin = 0.1;
inline constexpr double kPinRise = 0.5;
// Exit rays: three parallel rays at this height, the side ones this far from the centre line.
inline constexpr double kRayHeight = 0.8;
inline constexpr double kRayHalfSpread = 0.43;
inline constexpr double kRayLength = 25.0;
}  // namespace Exact

inline constexpr float kWallTopZ = static_cast<float>(Exact::kWallTopZ);
inline constexpr float kBasketWidth = static_cast<float>(Exact::kBasketWidth);
inline constexpr float kPinRise = static_cast<float>(Exact::kPinRise);
inline constexpr float kRayHeight = static_cast<float>(Exact::kRayHeight);
inline constexpr float kRayHalfSpread = static_cast<float>(Exact::kRayHalfSpread);
inline constexpr float kRayLength = static_cast<float>(Exact::kRayLength);

// The turret row, centred on the board; the lanes a leaving basket flies along are BasketView's.
inline constexpr int kTurretSlots = 6;
inline constexpr float kTurretSpacing = 1.5f;
// The drawn box of a basket is lower than its collider.
inline constexpr float kBasketWallHeight = 0.56f;

// Physics layers of the battle. "Box" holds what the exit rays meet, "Tap" what a finger can
// touch: a basket's drawn box and a slot's lock sign.
inline constexpr int kBoxLayer = 8;
inline constexpr int kBoundaryLayer = 9;
inline constexpr int kTapLayer = 10;
inline constexpr std::string_view kBoxLayerName = "Box";
inline constexpr std::string_view kBoundaryLayerName = "Boundary";
inline constexpr std::string_view kTapLayerName = "Tap";

// The stretch of a basket's body along its facing axis by size; unknown sizes stretch 1.
constexpr float StretchOf(ScaleType s) {
  switch (s) {
    case ScaleType::Medium: return 1.5f;
    case ScaleType::Large: return 2.0f;
    default: return 1.0f;
  }
}

inline constexpr std::array<std::string_view, 8> kColorNames = {"blue", "brown",  "green", "orange",
                                                                "pink", "purple", "red",   "yellow"};
// The enumerator name of a colour ("blue" ... "yellow"); "None" for anything else.
constexpr std::string_view ColorName(ColorType c) {
  const int i = static_cast<int>(c);
  return i >= 0 && i < 8 ? kColorNames[static_cast<size_t>(i)] : std::string_view("None");
}

// Count boards of parks and the conveyor face the battle camera whatever their owner's heading.
inline constexpr dg::Vector3 kBoardFacingEuler{50.0f, 0.0f, 0.0f};

}  // namespace BattleLayout
