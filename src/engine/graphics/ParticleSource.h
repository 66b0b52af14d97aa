// What the render world asks of a particle system: its living particles as plain records.
// Particle systems (engine/fx) sit above graphics, so the render world knows them only so.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace dg {

struct ParticleRecord {
  Vector3 position;
  float size = 0;
  Color color;
};

class ParticleSource {
 public:
  virtual ~ParticleSource() = default;
  // Appends the particles to draw this frame (none while inactive).
  virtual void AppendParticles(std::vector<ParticleRecord>& out) const = 0;
};

}  // namespace dg
