// The SDL_mixer backend plays every shipped clip at every pitch and the music; without a usable
// audio driver the game falls back to silence.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/GameObject.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "game/Launch.h"
#include "render/audio/MixerAudioBackend.h"
#include "support/GameTest.h"

namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    // The old value is copied at once, because setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    // A variable that was unset must be removed again, not left as an empty string; had_ tells the
    // two apart.
    if (had_) {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::string old_;
  bool had_ = false;
};

class MixerAudioBackendTest : public dgtest::GameTest {
 protected:
  dg::AudioSystem& audio() { return engine().Service<dg::AudioSystem>(); }
};

TEST_F(MixerAudioBackendTest, PlaysEveryClipPitchAndTrack) {
  // The driver has to be chosen before Install, which opens the audio device.
  AudioDriver driver("dummy");
  AudioOutput::Install(true, MakeSoundBackend);
  // The cast gives null when Install settled on another backend, such as the silent one.
  auto* mixer = dynamic_cast<dg::render::MixerAudioBackend*>(&audio().backend());
  if (!mixer) GTEST_SKIP() << "SDL has no dummy audio driver here";
  EXPECT_EQ(mixer->driver(), "dummy");
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  for (int frame = 0; frame < 40; ++frame) {
    // The pitch climbs in steps of 0.07 from 0.8 to 1.29 and starts over every 8 frames, so each
    // clip plays five times at each of 8 pitches.
    for (auto name : SoundNames::kEffects) SoundMgr::Play(name, 0.8f + static_cast<float>(frame % 8) * 0.07f);
    // Asks for the main state's music halfway through, while effects are being played.
    if (frame == 20) SoundMgr::Current()->PlayStateMusic(GameState::Main);
    Step();
  }
  // Every play must have started: none may be dropped, however many sound at once.
  EXPECT_EQ(mixer->effectsStarted(), 40 * static_cast<int>(SoundNames::kEffects.size()));
  EXPECT_NE(audio().music(), dg::kNoClip);
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Cannot load sound"));
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Load_Music"));
}

TEST_F(MixerAudioBackendTest, DecodesEachClipAtItsFirstPlay) {
  AudioDriver driver("dummy");
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  AudioOutput::Install(true, MakeSoundBackend);
  auto* mixer = dynamic_cast<dg::render::MixerAudioBackend*>(&audio().backend());
  if (!mixer) GTEST_SKIP() << "SDL has no dummy audio driver here";
  Step();
  const int atOpen = mixer->clipsDecoded();  // the music that plays, and what the start played
  // A small bound shows that opening the backend does not decode the whole set of clips.
  EXPECT_LE(atOpen, 2);
  const int started = mixer->effectsStarted();
  for (int i = 0; i < 2; ++i) {
    // This has to be a clip that nothing has played so far, or the decode count would not rise.
    // The first pass decodes it and the second reuses the result: one more decoded, two more
    // started.
    SoundMgr::Play(SoundNames::kEffects.back(), 1.0f);
    Step();
  }
  EXPECT_EQ(mixer->clipsDecoded(), atOpen + 1);
  EXPECT_EQ(mixer->effectsStarted(), started + 2);
}

TEST_F(MixerAudioBackendTest, AMissingDriverLeavesTheGameSilent) {
  AudioDriver driver("no-such-driver");
  std::string error;
  // Open reports failure by a null result and a filled error text; Install below must turn the
  // same failure into the silent backend and a log line.
  EXPECT_EQ(dg::render::MixerAudioBackend::Open(error), nullptr);
  EXPECT_FALSE(error.empty());
  AudioOutput::Install(true, MakeSoundBackend);
  EXPECT_EQ(audio().backend().name(), "silent");
  EXPECT_TRUE(log.Contains("Sound is off"));
}

}  // namespace
