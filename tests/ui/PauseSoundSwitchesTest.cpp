// The pause window's sound switches, tapped as a player would: sound off, music off and a
// lower volume are remembered after a restart.
#include <gtest/gtest.h>

#include "engine/core/StoreFile.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsMgr.h"
#include "support/TempDir.h"
#include "ui/BattleWindow.h"
#include "ui/PauseWindow.h"
#include "ui/ScreensTest.h"

namespace {

class PauseSoundSwitchesTest : public dgtest::ScreensTest {};

TEST_F(PauseSoundSwitchesTest, SwitchingSoundOffIsRememberedAfterARestart) {
  dgtest::TempDir data;
  ASSERT_EQ(dg::StoreFile::Open(engine(), data.path()), dg::StoreFile::OpenResult::Opened);
  Boot(0);
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  StepSeconds(0.4f);
  SoundSwitchesView& view = PauseWindow::Instance()->soundSwitches;
  ASSERT_TRUE(TapButton(view.btnSound));
  ASSERT_TRUE(TapButton(view.btnMusic));
  ASSERT_TRUE(TapButton(view.btnVolume));
  EXPECT_TRUE(view.btnSound->transform()->Find("off")->gameObject()->activeSelf());
  EXPECT_EQ(view.btnVolume->transform()->Find("label")->gameObject()->GetComponent<dg::Text>()->text(), "60%");
  Step();
  engine().Quit();

  dgtest::ResetWorld();
  ASSERT_EQ(dg::StoreFile::Open(engine(), data.path()), dg::StoreFile::OpenResult::Opened);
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
