// Whether a road can carry dragons: every path under "Dragon" has a curve of at least two
// points, all of them real and on the playing field, and a length. A road that fails would lose
// its level at once or never end it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dg {
class GameObject;
}

namespace RoadCheck {

// How far from the scene's origin a path point may lie: far beyond any road the game ships.
constexpr float kMaxReach = 1e4f;
// The shortest path a dragon can travel.
constexpr float kMinLength = 0.01f;

// What is wrong with the road `road` (built from `source`), or nullopt when it can be played.
std::optional<std::string> Problem(const dg::GameObject& road, std::string_view source);

}  // namespace RoadCheck
