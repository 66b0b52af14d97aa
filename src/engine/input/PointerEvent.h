// Pointer, wheel and key events as the backend hands them to the engine.
#pragma once

#include "engine/math/Vector2.h"

namespace dg {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  // 0 is the mouse; touches use their finger number + 1.
  int pointerId = 0;
  // Screen pixels of the drawable, origin at the bottom-left.
  Vector2 position;
};

// A mouse wheel turn over a point of the screen.
struct WheelEvent {
  // Screen pixels of the drawable, origin at the bottom-left.
  Vector2 position;
  // Notches; positive when the wheel turns away from the user (towards the top of a list).
  float notches = 0;
};

// Esc on a keyboard and the back button on a phone are one event.
enum class KeyEvent { Back };

}  // namespace dg
