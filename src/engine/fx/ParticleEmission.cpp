// Reading an emission description from prefab settings.
#include "engine/fx/ParticleEmission.h"

#include <algorithm>

#include "engine/io/JsonValues.h"

namespace dg {

// Copies an emission description out of JSON into the struct, then forces the fields that have
// limits into range. The limits come after the reads, so they hold for values already in the
// struct too: a spread of 270 ends as 180, a burst of -3 as 0.
void ParticleEmission::Read(const nlohmann::json& j) {
  using JsonValues::Read;
  Read(j, "duration", duration);
  Read(j, "loop", loop);
  Read(j, "playOnAwake", playOnAwake);
  Read(j, "burst", burst);
  Read(j, "rate", rate);
  Read(j, "maxParticles", maxParticles);
  Read(j, "lifetime", lifetime);
  Read(j, "speed", speed);
  Read(j, "direction", direction);
  Read(j, "spread", spread);
  Read(j, "gravity", gravity);
  Read(j, "startSize", startSize);
  Read(j, "endSize", endSize);
  Read(j, "startColor", startColor);
  Read(j, "endColor", endColor);
  Read(j, "unscaledTime", unscaledTime);
  duration = std::max(duration, 0.0f);
  burst = std::max(burst, 0);
  rate = std::max(rate, 0.0f);
  maxParticles = std::clamp(maxParticles, 0, 100000);
  spread = std::clamp(spread, 0.0f, 180.0f);
}

}  // namespace dg
