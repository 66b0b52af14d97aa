// What a particle effect emits: how many and how often, and how each particle moves, grows
// and changes colour over its life.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace dg {

struct ParticleEmission {
  float duration = 1;       // seconds of emission per play
  bool loop = false;        // emit again after each duration, until stopped
  bool playOnAwake = true;  // plays whenever the object becomes active
  int burst = 10;           // particles at the start of each duration
  float rate = 0;           // further particles per second while emitting
  int maxParticles = 100;
  float lifetime = 1;                 // seconds
  float speed = 2;                    // units per second at birth
  Vector3 direction = Vector3::up();  // local direction of the emission cone
  float spread = 30;                  // cone half-angle in degrees (180: every direction)
  float gravity = 0;                  // downward acceleration, units per second squared
  float startSize = 0.2f, endSize = 0.2f;
  Color startColor = Color::white(), endColor = {1, 1, 1, 0};
  bool unscaledTime = false;

  // Reads the keys above by name (colours as "#RRGGBBAA" or [r, g, b, a]); others are ignored.
  void Read(const nlohmann::json& j);
};

}  // namespace dg
