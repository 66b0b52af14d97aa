// The pause window's sound switches, tapped as a player would: sound off, music off and a
// lower volume are remembered after a restart.
#include <gtest/gtest.h>

#include "engine/core/StoreFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsMgr.h"
#include "support/TempDir.h"
#include "ui/BattleWindow.h"
#include "ui/MainWindow.h"
#include "ui/PauseWindow.h"
#include "ui/ScreensTest.h"

namespace {

class PauseSoundSwitchesTest : public dgtest::ScreensTest {
 protected:
  // The caption under a switch, whether it sits on its own or on a pill.
  static std::string Caption(dg::Button* b) {
    dg::Transform* label = b ? b->transform()->Find("label") : nullptr;
    dg::Text* t = label ? label->gameObject()->GetComponentInChildren<dg::Text>(true) : nullptr;
    return t ? t->text() : "";
  }
  static void ExpectCaptions(const SoundSwitchesView& view, const char* where) {
    EXPECT_EQ(Caption(view.btnMusic), "Music") << where;
    EXPECT_EQ(Caption(view.btnSound), "Sound") << where;
    EXPECT_EQ(Caption(view.btnVolume), "Volume") << where;
  }
};

// Off reads without a legend: the slash across the greyed face, and every switch (the volume
// step too) says what it is, on the main screen and in the pause window alike.
TEST_F(PauseSoundSwitchesTest, EverySwitchIsLabelledAndSlashedWhenOff) {
  Boot(1);
  ASSERT_TRUE(IsOpen(MainWindow::kTypeName));
  ExpectCaptions(MainWindow::Instance()->soundSwitches, "main");
  ASSERT_TRUE(TapButton(MainWindow::Instance()->btnPlay));
  StepSeconds(3.0f);  // the screen change and the battle's opening
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  StepSeconds(0.4f);
  SoundSwitchesView& view = PauseWindow::Instance()->soundSwitches;
  ExpectCaptions(view, "pause");
  ASSERT_TRUE(TapButton(view.btnMusic));
  dg::Transform* off = view.btnMusic->transform()->Find("off");
  ASSERT_NE(off, nullptr);
  EXPECT_TRUE(off->gameObject()->activeInHierarchy());
  const auto& sprite = off->gameObject()->GetComponent<dg::Image>()->sprite();
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, "slash");
  engine().Quit();
}

TEST_F(PauseSoundSwitchesTest, SwitchingSoundOffIsRememberedAfterARestart) {
  dgtest::TempDir folder;
  ASSERT_EQ(dg::StoreFile::Open(engine(), folder.path()), dg::StoreFile::OpenResult::Opened);
  Boot(0);
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  StepSeconds(0.4f);
  SoundSwitchesView& view = PauseWindow::Instance()->soundSwitches;
  ASSERT_TRUE(TapButton(view.btnSound));
  ASSERT_TRUE(TapButton(view.btnMusic));
  ASSERT_TRUE(TapButton(view.btnVolume));
  EXPECT_TRUE(view.btnSound->transform()->Find("off")->gameObject()->activeSelf());
  EXPECT_EQ(view.btnVolume->transform()->Find("percent")->gameObject()->GetComponent<dg::Text>()->text(), "60%");
  Step();
  engine().Quit();

  dgtest::ResetWorld();
  ASSERT_EQ(dg::StoreFile::Open(engine(), folder.path()), dg::StoreFile::OpenResult::Opened);
  Boot(0);
  EXPECT_FALSE(SettingsMgr::Instance().OpenSound());
  EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
  EXPECT_FLOAT_EQ(SettingsMgr::Instance().SoundVolume(), 0.6f);
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  StepSeconds(0.4f);
  EXPECT_TRUE(PauseWindow::Instance()->soundSwitches.btnSound->transform()->Find("off")->gameObject()->activeSelf());
  engine().Quit();
}

}  // namespace
