// The run's sound backend: SDL_mixer when a device opens, the silent one headless or without a
// device, and the game plays on either way.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/AudioOutput.h"
#include "engine/assets/AssetDb.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "framework/launch/Launch.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "support/GameTest.h"

namespace {

// Chooses SDL's audio driver for one test.
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old, had_ = true;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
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

class AudioOutputTest : public dgtest::GameTest {
 protected:
  dg::AudioSystem& audio() { return engine().Service<dg::AudioSystem>(); }
  void PlayALevelsWorth() {
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    for (int frame = 0; frame < 30; ++frame) {
      for (auto name : SoundNames::kEffects) SoundMgr::Play(name, 1.0f + static_cast<float>(frame % 5) * 0.06f);
      Step();
    }
  }
};

TEST_F(AudioOutputTest, HeadlessIsSilent) {
  AudioOutput::Install(false);
  EXPECT_NE(audio().silentBackend(), nullptr);
}

TEST_F(AudioOutputTest, NoAudioDeviceMeansASilentGame) {
  AudioDriver driver("no-such-driver");
  AudioOutput::Install(true);
  ASSERT_NE(audio().silentBackend(), nullptr);
  EXPECT_TRUE(log.Contains("Sound is off"));
  PlayALevelsWorth();
  EXPECT_GT(audio().silentBackend()->totalPlays(), 0);
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Cannot load sound"));
}

TEST_F(AudioOutputTest, TheMixerPlaysEveryClipAndPitch) {
  AudioDriver driver("dummy");
  AudioOutput::Install(true);
  if (audio().silentBackend()) GTEST_SKIP() << "no SDL_mixer backend with the dummy driver in this build";
  EXPECT_EQ(audio().backend().name(), "SDL_mixer");
  PlayALevelsWorth();
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Cannot load sound"));
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "Load_Music"));
  EXPECT_NE(audio().music(), dg::kNoClip);
}

}  // namespace
