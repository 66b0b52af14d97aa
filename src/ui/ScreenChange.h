// The screen change of the main, pause and game-over windows: the transition closes the screen
// to a point over 1 second, switches the application state, and opens it again over 1 second.
#pragma once

#include <functional>

#include "framework/state/GameState.h"

namespace dg {
class Transform;
}

class ScreenChange {
 public:
  static constexpr float kCover = 1.0f;
  static constexpr float kUncover = 1.0f;

  // Plays the transition over `over`'s layer; once the screen is covered runs `beforeSwitch`
  // (if any) and switches to `state`. `*inChange` is set for the whole transition, and a call
  // while it is set does nothing, so a second tap cannot start a second change.
  static void To(dg::Transform* over, GameState state, bool* inChange, std::function<void()> beforeSwitch = nullptr);
};
