// Headless particle simulation: emission, motion, size and colour over life.
#include "engine/fx/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderWorld.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"

namespace dg {

namespace {
// Every effect gets its own stream, the same in every run.
uint32_t NextSeed() {
  static uint32_t seed = 0x2545F491u;
  seed = seed * 1664525u + 1013904223u;
  // The low bit is forced on because Random01's shifts and xors would stay at zero forever from a
  // zero state.
  return seed | 1u;
}

Color LerpColor(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

ParticleEffect::ParticleEffect() : rng_(NextSeed()) { particles_.reserve(static_cast<size_t>(emission_.maxParticles)); }

// Copies only the settings: the new effect starts with no particles, not emitting, and with a
// random stream of its own.
ParticleEffect::ParticleEffect(const ParticleEffect& o) : Component(o), emission_(o.emission_), rng_(NextSeed()) {
  particles_.reserve(static_cast<size_t>(emission_.maxParticles));
}

void ParticleEffect::SetEmission(const ParticleEmission& e) {
  emission_ = e;
  particles_.reserve(static_cast<size_t>(emission_.maxParticles));
  if (particles_.size() > static_cast<size_t>(emission_.maxParticles))
    particles_.resize(static_cast<size_t>(emission_.maxParticles));
}

// An xorshift step; the top 24 bits divided by 2^24 fit a float exactly and give [0, 1), never 1.
float ParticleEffect::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleEffect::Play() {
  // A hidden effect would keep its burst and show it whenever it is shown next.
  if (!isActiveAndEnabled()) return;
  emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
  Emit(emission_.burst);
}

void ParticleEffect::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleEffect::Emit(int count) {
  Transform* tr = transform();
  Vector3 origin = tr ? tr->position() : Vector3{};
  Quaternion rot = tr ? tr->rotation() : Quaternion{};
  Vector3 axis = emission_.direction.normalized();
  if (axis.sqrMagnitude() == 0) axis = Vector3::up();
  // Any direction perpendicular to the cone axis, to tilt about.
  Vector3 side = Vector3::Cross(axis, std::fabs(axis.y) < 0.9f ? Vector3::up() : Vector3::right()).normalized();
  // Particles over the limit are dropped, not owed to a later call.
  for (int i = 0; i < count && particles_.size() < static_cast<size_t>(emission_.maxParticles); ++i) {
    // Uniform over the cone's cap: cos of the tilt uniform in [cos spread, 1].
    float cosMax = std::cos(emission_.spread * Mathf::Deg2Rad);
    // With spread 60, cosMax is 0.5; a draw of 0.5 gives cosTilt 0.75, a tilt of about 41 degrees.
    float cosTilt = 1 - Random01() * (1 - cosMax);
    float tilt = std::acos(Mathf::Clamp(cosTilt, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    float spin = Random01() * 360.0f;
    Vector3 dir = Quaternion::AngleAxis(spin, axis) * (Quaternion::AngleAxis(tilt, side) * axis);
    Particle p;
    p.position = origin;
    // The cone turns with the object at birth only; afterwards the particle moves on its own in
    // world space.
    p.velocity = rot * dir * emission_.speed;
    // The floor keeps age / lifetime in Simulate from dividing by zero.
    p.lifetime = std::max(emission_.lifetime, 1e-3f);
    p.size = emission_.startSize;
    p.color = emission_.startColor;
    particles_.push_back(p);
  }
}

void ParticleEffect::Simulate(float dt) {
  if (dt <= 0) return;
  if (emitting_) {
    time_ += dt;
    if (emission_.rate > 0) {
      // At rate 50 and 60 frames a second each step owes about 0.83: the first emits none, the
      // second reaches 1.67, emits one and carries 0.67.
      rateCarry_ += emission_.rate * dt;
      int n = static_cast<int>(rateCarry_);
      rateCarry_ -= static_cast<float>(n);
      Emit(n);
    }
    if (time_ >= emission_.duration) {
      if (emission_.loop && emission_.duration > 0) {
        // Keeps the overshoot: 2.01 s into a 2 s duration restarts at 0.01. A step spanning
        // several durations still gives one burst.
        time_ = std::fmod(time_, emission_.duration);
        Emit(emission_.burst);
      } else {
        emitting_ = false;
      }
    }
  }
  Vector3 g{0, -emission_.gravity, 0};
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // Order does not matter for drawing additive effects; swap-remove keeps this O(1).
      particles_[i] = particles_.back();
      // The index stays put, as the particle moved into this slot has not been advanced yet.
      particles_.pop_back();
      continue;
    }
    p.velocity += g * dt;
    p.position += p.velocity * dt;
    float t = p.age / p.lifetime;
    // Age is below lifetime here, so t stays under 1 and needs no clamp.
    p.size = Mathf::LerpUnclamped(emission_.startSize, emission_.endSize, t);
    p.color = LerpColor(emission_.startColor, emission_.endColor, t);
    ++i;
  }
}

void ParticleEffect::Update() {
  const Clock& clock = Engine::Current().clock();
  Simulate(emission_.unscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime());
}

void ParticleEffect::AppendParticles(std::vector<ParticleRecord>& out) const {
  if (!isActiveAndEnabled()) return;
  for (const Particle& p : particles_) out.push_back({p.position, p.size, p.color});
}

void ParticleEffect::OnEnable() {
  Engine::Current().Service<RenderWorld>().Add(this);
  if (emission_.playOnAwake) Play();
}

void ParticleEffect::OnDisable() {
  Engine::Current().Service<RenderWorld>().Remove(this);
  // Clearing as well keeps old particles from reappearing when the effect is enabled again.
  Stop(true);
}

void ParticleEffect::ReadProperties(const nlohmann::json& j) {
  if (auto it = j.find("emission"); it != j.end()) {
    // Read into a copy so that the change goes through SetEmission, which also applies the
    // particle limit.
    ParticleEmission e = emission_;
    e.Read(*it);
    SetEmission(e);
  }
}

}  // namespace dg
