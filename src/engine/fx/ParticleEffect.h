// A particle effect simulated headless: Play emits a burst (and a steady rate) for a duration,
// particles fly, grow and fade over their lifetime in world space; the renderer draws what
// particles() holds. Advances in the scene update while its object is active.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/fx/ParticleEmission.h"
#include "engine/graphics/ParticleSource.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace dg {

struct Particle {
  Vector3 position, velocity;
  float age = 0, lifetime = 1;
  float size = 0;
  Color color;
};

class ParticleEffect : public Component, public ParticleSource {
  DG_COMPONENT(ParticleEffect)
 public:
  ParticleEffect();
  ParticleEffect(const ParticleEffect& o);

  const ParticleEmission& emission() const { return emission_; }
  // Takes effect from the next Play (the particle limit at once).
  void SetEmission(const ParticleEmission& e);

  // Starts emitting from the beginning of the duration; particles already alive stay.
  // Does nothing while the effect is inactive or disabled.
  void Play();
  // Stops emitting; with `clear` the living particles vanish too.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emitting, or particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  bool IsEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  std::span<const Particle> particles() const { return particles_; }
  void AppendParticles(std::vector<ParticleRecord>& out) const override;

  // Advances the simulation by `dt` seconds (the scene update calls it with frame time).
  void Simulate(float dt);

  // "emission": {...} with the keys of ParticleEmission.
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Emit(int count);
  float Random01();

  ParticleEmission emission_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;       // into the current duration
  float rateCarry_ = 0;  // fractional particles owed by the rate
  uint32_t rng_;
};

}  // namespace dg
