// The battle's world layout in one place: board, walls, turret row, lanes, basket sizes, exit
// rays and the physics layers, shared by the battle, the level tools and the scene prefabs.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"
#include "levelmodel/map/ColorType.h"
#include "levelmodel/map/ScaleType.h"

namespace BattleLayout {

// The pile's area on the ground plane.
inline constexpr float kBoardMinX = -4.6f, kBoardMaxX = 4.6f, kBoardMinZ = -13.0f, kBoardMaxZ = -1.6f;
// Boundary walls around the board; every basket's way straight ahead ends at one of them.
inline constexpr float kWallLeftX = -5.0f, kWallRightX = 5.0f, kWallDownZ = -13.5f, kWallTopZ = -1.3f;

// The turret row and the lanes a leaving basket flies along.
inline constexpr int kTurretSlots = 6;
inline constexpr float kTurretRowZ = 0.0f;
inline constexpr float kTurretSpacing = 1.5f;
inline constexpr float kFowardZ = -0.95f;
inline constexpr float kLeftX = -5.2f, kRightX = 5.2f;
inline constexpr float kBottomY = 2.53f;
inline constexpr float kMoveSpeed = 12.0f;

// Baskets: 0.7 wide and long before the stretch, the collider 1.2 high from the ground up (the
// exit rays pass at 0.8), the drawn box only 0.56 high.
inline constexpr float kBasketWidth = 0.7f;
inline constexpr float kBasketHeight = 1.2f;
inline constexpr float kBasketWallHeight = 0.56f;
inline constexpr float kTriggerMargin = 0.1f;
inline constexpr float kPinRise = 0.5f;

// Exit rays: three parallel rays at this height, the side ones this far from the centre line.
inline constexpr float kRayHeight = 0.8f;
inline constexpr float kRayHalfSpread = 0.43f;
inline constexpr float kRayLength = 25.0f;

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

inline constexpr std::array<std::string_view, 8> kColorNames = {"blue", "brown", "green", "orange",
                                                                "pink", "purple", "red", "yellow"};
// The enumerator name of a colour ("blue" ... "yellow"); "None" for anything else.
constexpr std::string_view ColorName(ColorType c) {
  const int i = static_cast<int>(c);
  return i >= 0 && i < 8 ? kColorNames[static_cast<size_t>(i)] : std::string_view("None");
}

// Count boards of parks and the conveyor face the battle camera whatever their owner's heading.
inline constexpr dg::Vector3 kBoardFacingEuler{50.0f, 0.0f, 0.0f};

}  // namespace BattleLayout
