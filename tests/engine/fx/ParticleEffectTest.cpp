// Particle effects headless: bursts, rates, lifetime, colour and size over life, stop and
// clear, the particle limit, activation and prefab settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/fx/ParticleEffect.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

using dg::ParticleEffect;
using dg::ParticleEmission;

// Runs particle effects without drawing and compares their particles with values worked out from
// the emission settings. Make returns a stopped, empty effect at a known position, so each test
// decides when emission starts. Frames then age the particles at 60 a second, while Play, Stop and
// activation act at once and are checked without a Step.
class ParticleEffectTest : public dgtest::EngineTest {
 protected:
  ParticleEffect* Make(ParticleEmission e) {
    auto* go = dg::GameObject::Create("fx");
    go->transform()->SetPosition({1, 2, 3});
    e.playOnAwake = false;
    auto* fx = go->AddComponent<ParticleEffect>();  // the default emission plays on awake
    // Attaching already started the default emission, so its particles must be cleared before the
    // test's own settings go in.
    fx->Stop(true);
    fx->SetEmission(e);
    return fx;
  }
};

TEST_F(ParticleEffectTest, BurstLivesItsLifetimeAndFades) {
  ParticleEmission e;
  e.burst = 12;
  e.lifetime = 1;
  e.speed = 3;
  e.startSize = 0.2f;
  e.endSize = 0.6f;
  e.startColor = {1, 0, 0, 1};
  e.endColor = {1, 0, 0, 0};
  auto* fx = Make(e);
  EXPECT_FALSE(fx->IsPlaying());
  fx->Play();
  EXPECT_EQ(fx->particleCount(), 12);
  // 30 frames are 0.5 s of a 1 s life: size 0.2 + 0.4 × 0.5 = 0.4, alpha 0.5, and distance 3 × 0.5
  // = 1.5 from the object.
  Step(30);  // half their life
  ASSERT_EQ(fx->particleCount(), 12);
  for (const auto& p : fx->particles()) {
    EXPECT_NEAR(p.size, 0.4f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR((p.position - dg::Vector3{1, 2, 3}).magnitude(), 1.5f, 1e-2f);
    EXPECT_GT(p.velocity.y, 0);  // a 30-degree cone about up
  }
  EXPECT_TRUE(fx->IsPlaying());
  // 61 frames in all, one more than the lifetime, so rounding cannot keep the particles alive.
  Step(31);
  EXPECT_EQ(fx->particleCount(), 0);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleEffectTest, RateLoopsUntilStoppedAndRespectsTheLimit) {
  ParticleEmission e;
  e.burst = 0;
  e.rate = 30;
  e.lifetime = 5;
  e.loop = true;
  e.duration = 0.5f;
  e.maxParticles = 40;
  auto* fx = Make(e);
  fx->Play();
  Step(60);
  // 30 a second for 1 s. The 0.5 s duration has run out twice by now, so only looping explains the
  // full count.
  EXPECT_NEAR(fx->particleCount(), 30, 1);
  Step(60);
  // Without the limit there would be about 60, as none of them reaches its 5 s lifetime.
  EXPECT_EQ(fx->particleCount(), 40);  // capped
  EXPECT_TRUE(fx->IsEmitting());
  fx->Stop();
  // A plain Stop ends emission only; passing true also removes the living particles.
  EXPECT_FALSE(fx->IsEmitting());
  EXPECT_TRUE(fx->IsPlaying());  // the living ones fly on
  fx->Stop(true);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(ParticleEffectTest, InactiveEffectsHoldAndActivationPlays) {
  ParticleEmission e;
  e.burst = 5;
  auto* fx = Make(e);
  fx->Play();
  fx->gameObject()->SetActive(false);  // deactivation clears it
  EXPECT_EQ(fx->particleCount(), 0);
  Step(10);
  ParticleEmission onShow = e;
  onShow.playOnAwake = true;
  // The settings change while the object is inactive, and the burst appears on activation, before
  // any frame runs.
  fx->SetEmission(onShow);
  fx->gameObject()->SetActive(true);
  EXPECT_EQ(fx->particleCount(), 5);
}

TEST_F(ParticleEffectTest, AHiddenEffectIgnoresPlayAndShowsNothingLater) {
  ParticleEmission e;
  e.burst = 24;
  auto* fx = Make(e);
  // Both ways of hiding share one effect. Make turned playOnAwake off, so any particle after
  // showing it again could only come from the ignored Play.
  for (bool hideObject : {true, false}) {
    SCOPED_TRACE(hideObject ? "inactive object" : "disabled effect");
    if (hideObject) fx->gameObject()->SetActive(false);
    else fx->SetEnabled(false);
    fx->Play();
    EXPECT_FALSE(fx->IsEmitting());
    EXPECT_EQ(fx->particleCount(), 0);
    if (hideObject) fx->gameObject()->SetActive(true);
    else fx->SetEnabled(true);
    Step();
    EXPECT_EQ(fx->particleCount(), 0);  // nothing saved up for the next showing
  }
}

TEST_F(ParticleEffectTest, ReadsItsEmission) {
  ParticleEffect fx;
  fx.ReadProperties(nlohmann::json::parse(
      R"({"emission": {"burst": 7, "lifetime": 0.5, "startColor": "#FF000080", "endColor": [0, 1, 0, 0],
                       "spread": 500, "loop": true}})"));
  EXPECT_EQ(fx.emission().burst, 7);
  EXPECT_FLOAT_EQ(fx.emission().lifetime, 0.5f);
  // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(fx.emission().startColor.a, 128.0f / 255, 1e-4f);
  EXPECT_FLOAT_EQ(fx.emission().endColor.g, 1);
  // The 500 from the settings is clamped to 180.
  EXPECT_FLOAT_EQ(fx.emission().spread, 180);
  EXPECT_TRUE(fx.emission().loop);
  // An unreadable colour throws the JSON library's exception type, so callers can handle it
  // together with other bad settings.
  EXPECT_THROW(fx.ReadProperties(nlohmann::json::parse(R"({"emission": {"startColor": "pink"}})")),
               nlohmann::json::exception);
}

}  // namespace
