// The battle camera's pose that shows a set of world points as large as possible inside a
// screen rectangle, keeping the camera's turn and field of view.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace CameraFraming {

struct Lens {
  dg::Quaternion rotation;
  float fieldOfView = 37;  // vertical, degrees
  float nearClip = 0.3f;
};

// The camera position, slid along its own axes from `from`, that brings every point inside
// `safe` (screen pixels, origin bottom-left) as close as they all still fit; nullopt when no
// pose within reach fits them.
std::optional<dg::Vector3> Fit(const std::vector<dg::Vector3>& points, const dg::Vector3& from, const Lens& lens,
                               dg::Vector2 screen, const dg::Rect& safe);

struct Pose {
  dg::Vector3 position;
  dg::Quaternion rotation;
};

// Of the camera turned down by each pitch from `lowestPitch` to `highestPitch` (degrees, no yaw
// or roll), fitted as above, the pose that hides the fewest of what it should see from there
// (`hidden`, told the eye) and, of those, shows the farthest of `targets` largest.
std::optional<Pose> FitPitch(const std::vector<dg::Vector3>& points, const std::vector<dg::Vector3>& targets,
                             const dg::Vector3& from, Lens lens, float lowestPitch, float highestPitch,
                             dg::Vector2 screen, const dg::Rect& safe,
                             const std::function<int(const dg::Vector3&)>& hidden);

}  // namespace CameraFraming
