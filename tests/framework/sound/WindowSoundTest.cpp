// Pop-up (modal) windows announce themselves; screens open silently.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/GameObject.h"
#include "framework/sound/SoundMgr.h"
#include "framework/window/WindowTestSupport.h"

namespace {

// Adds a sound manager to the window fixture without starting the whole game, so the sounds heard
// come from opening windows alone.
class WindowSoundTest : public dgtest::WindowTest {
 protected:
  WindowSoundTest() {
    // The window fixture has its own asset folder, so the real clips must be copied in; without
    // them an effect could not load and would be missing from the record.
    std::filesystem::copy(std::filesystem::path(DG_SOURCE_ASSETS) / "Sound", assets.path() / "Sound");
    dg::GameObject::Create("Sound")->AddComponent<SoundMgr>();
  }
  std::vector<std::string> Effects() { return engine().Service<dg::AudioSystem>().silentBackend()->EffectNames(); }
};

TEST_F(WindowSoundTest, OnlyPopUpsPlayTheWindowSound) {
  mgr().OpenWindow<dgtest::TestWinA>(false);  // a screen
  mgr().OpenWindow<dgtest::TestWinD>(false);
  // Effects reach the record only when a frame is stepped, so checking for silence before this
  // would prove nothing.
  Step();
  EXPECT_TRUE(Effects().empty());
  mgr().OpenWindow<dgtest::TestWinC>(false);  // modal
  mgr().OpenWindow<dgtest::TestWinC>(false);  // already open: nothing
  Step();
  EXPECT_EQ(Effects(), std::vector<std::string>{"window"});
}

}  // namespace
