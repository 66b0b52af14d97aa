// The settings window, tapped as a player would: every switch and the volume apply at once, are
// remembered after a restart, and the window closes with the back key.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BasketView.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "engine/core/Application.h"
#include "engine/core/StoreFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/settings/SettingsMgr.h"
#include "support/TempDir.h"
#include "ui/BattleWindow.h"
#include "ui/MainWindow.h"
#include "ui/PauseWindow.h"
#include "ui/ScreensTest.h"
#include "ui/SettingsWindow.h"

namespace {

using Setting = SettingsWindow::Setting;

class SettingsWindowTest : public dgtest::ScreensTest {
 protected:
  static bool SlashShown(Setting s) {
    return SettingsWindow::Instance()->switches[static_cast<size_t>(s)].off->activeSelf();
  }
  std::vector<BasketView*> Baskets() {
    std::vector<BasketView*> out;
    CastleViewMgr::Instance().castleView->Trans->gameObject()->GetComponentsInChildren(out);
    return out;
  }
};

// Every switch starts on but full screen; one tap turns each the other way.
constexpr struct {
  Setting setting;
  bool byDefault;
} kSwitches[] = {
    {Setting::Music, true},      {Setting::Sound, true},     {Setting::Symbols, true},
    {Setting::FocusPause, true}, {Setting::FocusMute, true}, {Setting::Fullscreen, false},
};

TEST_F(SettingsWindowTest, EachSwitchAppliesAtOnceAndIsRememberedAfterARestart) {
  dgtest::TempDir folder;
  ASSERT_EQ(dg::StoreFile::Open(engine(), folder.path()), dg::StoreFile::OpenResult::Opened);
  Boot(1);
  ASSERT_TRUE(IsOpen(MainWindow::kTypeName));
  ASSERT_TRUE(TapButton(MainWindow::Instance()->btnSettings));
  StepSeconds(0.4f);
  ASSERT_TRUE(IsOpen(SettingsWindow::kTypeName));
  SettingsWindow& w = *SettingsWindow::Instance();
  for (const auto& c : kSwitches) {
    ASSERT_EQ(SettingsWindow::IsOn(c.setting), c.byDefault) << static_cast<int>(c.setting);
    EXPECT_EQ(SlashShown(c.setting), !c.byDefault) << static_cast<int>(c.setting);
    ASSERT_TRUE(TapButton(w.SwitchButton(c.setting))) << static_cast<int>(c.setting);
    EXPECT_EQ(SettingsWindow::IsOn(c.setting), !c.byDefault) << static_cast<int>(c.setting);
    EXPECT_EQ(SlashShown(c.setting), c.byDefault) << static_cast<int>(c.setting);
  }
  EXPECT_FALSE(SettingsMgr::Instance().OpenMusic());
  EXPECT_FALSE(PauseWindow::PauseOnFocusLoss());
  EXPECT_TRUE(dg::Application::fullscreen());
  // The main screen's own sound switches show the change behind the window.
  EXPECT_TRUE(MainWindow::Instance()->soundSwitches.btnMusic->transform()->Find("off")->gameObject()->activeSelf());
  ASSERT_TRUE(TapButton(w.btnVolumeDown));
  ASSERT_TRUE(TapButton(w.btnVolumeDown));
  EXPECT_FLOAT_EQ(SettingsMgr::Instance().SoundVolume(), 0.6f);
  EXPECT_EQ(w.txtVolume->text(), "60%");
  EXPECT_FLOAT_EQ(w.imgVolume->fillAmount(), 0.6f);
  Back();
  StepSeconds(0.4f);
  EXPECT_FALSE(IsOpen(SettingsWindow::kTypeName));
  EXPECT_TRUE(IsOpen(MainWindow::kTypeName));
  engine().Quit();

  dgtest::ResetWorld();
  dg::Application::SetFullscreen(false);
  ASSERT_EQ(dg::StoreFile::Open(engine(), folder.path()), dg::StoreFile::OpenResult::Opened);
  Boot(0);  // straight into a battle; the settings open from the pause window there
  ASSERT_TRUE(TapButton(BattleWindow::Instance()->btnPause));
  StepSeconds(0.4f);
  ASSERT_TRUE(TapButton(PauseWindow::Instance()->btnSettings));
  StepSeconds(0.4f);
  ASSERT_TRUE(IsOpen(SettingsWindow::kTypeName));
  for (const auto& c : kSwitches) {
    EXPECT_EQ(SettingsWindow::IsOn(c.setting), !c.byDefault) << static_cast<int>(c.setting);
    EXPECT_EQ(SlashShown(c.setting), c.byDefault) << static_cast<int>(c.setting);
  }
  EXPECT_FLOAT_EQ(SettingsMgr::Instance().SoundVolume(), 0.6f);
  EXPECT_EQ(SettingsWindow::Instance()->txtVolume->text(), "60%");

  // The baskets on the board follow the symbols switch without a new level.
  auto baskets = Baskets();
  ASSERT_FALSE(baskets.empty());
  for (BasketView* b : baskets) EXPECT_FALSE(b->SymbolShown());
  ASSERT_TRUE(TapButton(SettingsWindow::Instance()->SwitchButton(Setting::Symbols)));
  for (BasketView* b : baskets) EXPECT_TRUE(b->SymbolShown());

  // Back closes the settings and leaves the pause window over the battle.
  Back();
  StepSeconds(0.4f);
  EXPECT_FALSE(IsOpen(SettingsWindow::kTypeName));
  EXPECT_TRUE(IsOpen(PauseWindow::kTypeName));
  engine().Quit();
}

TEST(SettingsVolume, StepsOnTheTenPercentGrid) {
  constexpr struct {
    float from;
    int direction;
    float to;
  } kCases[] = {{0.8f, -1, 0.7f}, {0.8f, +1, 0.9f},  {1.0f, +1, 1.0f},
                {0.0f, -1, 0.0f}, {0.63f, +1, 0.7f}, {0.05f, -1, 0.0f}};
  for (const auto& c : kCases)
    EXPECT_NEAR(SettingsWindow::SteppedVolume(c.from, c.direction), c.to, 1e-5f) << c.from << " " << c.direction;
}

}  // namespace
