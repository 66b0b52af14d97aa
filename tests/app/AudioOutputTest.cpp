// The run's sound backend: the build's own when sound is wanted and it opens, the silent one
// otherwise, and the game plays on either way.
#include <gtest/gtest.h>

#include "app/AudioOutput.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "game/Launch.h"
#include "support/GameTest.h"

namespace {

// The tests hand AudioOutput::Install a function that opens a backend and then check which backend
// the engine's AudioSystem ended up with. The two openers are plain functions, so they count their
// calls in this global, and either return a backend or fail with an error text.
int g_opened = 0;

// Stands in for a device backend.
class DeviceBackend : public dg::NullAudioBackend {
 public:
  // The name is the one difference from the silent parent, and it is what the tests tell the two
  // apart by.
  std::string_view name() const override { return "device"; }
};

std::unique_ptr<dg::AudioBackend> OpensADevice(std::string&) {
  ++g_opened;
  return std::make_unique<DeviceBackend>();
}
std::unique_ptr<dg::AudioBackend> FindsNoDevice(std::string& error) {
  ++g_opened;
  error = "no audio device opens: none here";
  return nullptr;
}

class AudioOutputTest : public dgtest::GameTest {
 protected:
  // googletest builds a new fixture for each test, so the count starts from zero every time.
  AudioOutputTest() { g_opened = 0; }
  dg::AudioSystem& audio() { return engine().Service<dg::AudioSystem>(); }
};

TEST_F(AudioOutputTest, HeadlessRunsDoNotOpenADevice) {
  AudioOutput::Install(false, OpensADevice);
  // The opener would have succeeded, so a count of 0 shows it was never called.
  EXPECT_EQ(g_opened, 0);
  EXPECT_EQ(audio().backend().name(), "silent");
}

TEST_F(AudioOutputTest, AWindowedRunUsesTheDevice) {
  AudioOutput::Install(true, OpensADevice);
  EXPECT_EQ(g_opened, 1);
  EXPECT_EQ(audio().backend().name(), "device");
}

TEST_F(AudioOutputTest, NoAudioDeviceMeansASilentGameThatPlaysOn) {
  AudioOutput::Install(true, FindsNoDevice);
  EXPECT_EQ(audio().backend().name(), "silent");
  // The opener's own error text has to reach the log behind the prefix.
  EXPECT_TRUE(log.Contains(dg::LogLevel::Message, "Sound is off: no audio device opens: none here"));
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  for (int frame = 0; frame < 10; ++frame) {
    SoundMgr::Play(SoundNames::Tap);
    Step();
  }
  // One tap sound in each of ten frames must leave ten names, so the silent backend still receives
  // what the game plays.
  EXPECT_EQ(audio().silentBackend()->EffectNames().size(), 10u);
}

}  // namespace
