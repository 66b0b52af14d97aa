// The switches panel: taps flip music and sound, step the volume, and show what is saved.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/sound/SoundSwitchesView.h"
#include "support/GameTest.h"

namespace {

// Builds by hand the small tree the view expects: three named buttons, an "off" mark under each
// toggle and a "percent" label under the volume button. The view finds its controls by these names
// in Bind, so the whole tree must stand before that call. InitBtn is left to the tests.
class SoundSwitchesViewTest : public dgtest::GameTest {
 protected:
  SoundSwitchesViewTest() {
    panel = dg::GameObject::Create("panel")->transform();
    for (const char* name : {"btn_music", "btn_sound", "btn_volume"}) {
      dg::GameObject* b = dg::GameObject::Create(name, panel);
      b->AddComponent<dg::Image>();
      b->AddComponent<dg::Button>();
    }
    musicOff = dg::GameObject::Create("off", panel->Find("btn_music"));
    soundOff = dg::GameObject::Create("off", panel->Find("btn_sound"));
    label = dg::GameObject::Create("percent", panel->Find("btn_volume"))->AddComponent<dg::Text>();
    view.Bind(panel);
  }
  dg::Transform* panel = nullptr;
  dg::GameObject* musicOff = nullptr;
  dg::GameObject* soundOff = nullptr;
  dg::Text* label = nullptr;
  SoundSwitchesView view;

  // Whether a toggle's face shows it switched off (the grey face) rather than on (its own).
  static bool Greyed(dg::Button* b) {
    const auto& face = b->GetComponent<dg::Image>()->sprite();
    return face && face->name == SoundSwitchesView::kOffFace;
  }
};

TEST_F(SoundSwitchesViewTest, TapsFlipStepAndShowTheSavedSwitches) {
  // Hooks up the clicks and also shows the current settings at once: with nothing saved, music is
  // on and the volume reads 80%.
  view.InitBtn();
  EXPECT_FALSE(musicOff->activeSelf());
  EXPECT_EQ(label->text(), "80%");
  view.btnMusic->Click();
  view.btnSound->Click();
  view.btnVolume->Click();
  EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
  EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
  EXPECT_TRUE(musicOff->activeSelf());
  EXPECT_TRUE(soundOff->activeSelf());
  EXPECT_TRUE(Greyed(view.btnMusic));
  EXPECT_TRUE(Greyed(view.btnSound));
  // The volume button is not a toggle, so its face is left alone.
  EXPECT_FALSE(Greyed(view.btnVolume));
  // One tap took the volume a step of 20 points down from the default 80%.
  EXPECT_EQ(label->text(), "60%");
  view.btnMusic->Click();
  EXPECT_TRUE(SettingsMgr::Instance().OpenMusic());
  EXPECT_FALSE(musicOff->activeSelf());
  EXPECT_FALSE(Greyed(view.btnMusic));
  EXPECT_TRUE(Greyed(view.btnSound));
  // After this the click below must do nothing. Sound was switched off by the earlier tap, so a
  // handler still attached would switch it back on.
  view.ClearBtn();
  view.btnSound->Click();
  EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
}

// Steps lie at multiples of 0.2. A value between them drops to the next lower one, so 0.7 gives
// 0.6 and not 0.5. From 0.2 the next step would be silence, so it returns to 1.0 instead, as does
// 0.
TEST_F(SoundSwitchesViewTest, TheVolumeStepsDownThenBackToFull) {
  struct Case {
    float from, to;
  };
  for (Case c : {Case{1.0f, 0.8f}, Case{0.8f, 0.6f}, Case{0.7f, 0.6f}, Case{0.2f, 1.0f}, Case{0.0f, 1.0f}})
    EXPECT_FLOAT_EQ(SoundSwitchesView::NextVolume(c.from), c.to) << c.from;
}

TEST_F(SoundSwitchesViewTest, AMissingButtonIsNamed) {
  // A second view, because the fixture's own is already bound to a complete panel.
  SoundSwitchesView bare;
  bare.Bind(dg::GameObject::Create("empty")->transform());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Missing control btn_music under empty"));
  bare.InitBtn();  // nothing to bind, nothing fails
}

}  // namespace
