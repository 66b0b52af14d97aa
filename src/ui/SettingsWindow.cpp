// Binds the settings window's switches to the saved settings and tells the open screens.
#include "ui/SettingsWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "ui/PauseWindow.h"

namespace {
// Each tap ends in Toggle or StepVolume, which write the setting, redraw the window with Refresh
// and then send SettingsChange. The window keeps no copy of a setting: IsOn reads SettingsMgr, or
// PauseWindow for the focus pause, whenever a switch is drawn or flipped. InitCtrl has to find the
// controls before InitMsg binds clicks to them and before Refresh draws them. The paths here are
// indexed by Setting, so their order must follow the enum.
constexpr const char* kSwitchPaths[SettingsWindow::kSettingCount] = {
    "Root/bg/btn_music",       "Root/bg/btn_sound",      "Root/bg/btn_symbols",
    "Root/bg/btn_focus_pause", "Root/bg/btn_focus_mute", "Root/bg/btn_fullscreen"};
// An off switch: its button greyed, so the state reads without the label.
constexpr const char* kOffFace = "btn_round_white";
const dg::Color kOffTint{0.62f, 0.62f, 0.66f, 1.0f};

void Changed() { Send::SendMsg(SendType::SettingsChange); }
}  // namespace

bool SettingsWindow::IsOn(Setting s) {
  const auto& settings = SettingsMgr::Instance();
  switch (s) {
    case Setting::Music: return settings.OpenMusic();
    case Setting::Sound: return settings.OpenSound();
    case Setting::Symbols: return settings.ColorBlindSymbols();
    case Setting::FocusPause: return PauseWindow::PauseOnFocusLoss();
    case Setting::FocusMute: return settings.MuteUnfocused();
    case Setting::Fullscreen: return settings.Fullscreen();
  }
  // Reached only by a value outside the enum, such as an integer 6 cast to Setting.
  return false;
}

void SettingsWindow::Set(Setting s, bool on) {
  auto& settings = SettingsMgr::Instance();
  switch (s) {
    case Setting::Music: settings.SetOpenMusic(on); break;
    case Setting::Sound: settings.SetOpenSound(on); break;
    case Setting::Symbols: settings.SetColorBlindSymbols(on); break;
    case Setting::FocusPause: PauseWindow::SetPauseOnFocusLoss(on); break;
    case Setting::FocusMute: settings.SetMuteUnfocused(on); break;
    case Setting::Fullscreen: settings.SetFullscreen(on); break;
  }
}

// Rounds to the nearest grid step before moving, so a volume off the grid lands on it and float
// errors do not add up: 0.34 is step 3, and one up gives step 4, or 0.4. The clamp holds the ends:
// up from 1.0 gives step 11, cut back to 1.0.
float SettingsWindow::SteppedVolume(float volume, int direction) {
  const float steps = std::round(volume / kVolumeStep) + static_cast<float>(direction);
  return std::clamp(steps * kVolumeStep, 0.0f, 1.0f);
}

void SettingsWindow::InitCtrl() {
  dg::Transform* root = transform();
  for (int i = 0; i < kSettingCount; ++i) {
    Switch& sw = switches[static_cast<size_t>(i)];
    dg::Transform* t = CtrlFinder::Tr(root, kSwitchPaths[i]);
    // A switch missing from the layout leaves its entry null; the others keep their index, which
    // is their Setting.
    if (!t) continue;
    sw.button = t->gameObject()->GetComponent<dg::Button>();
    sw.face = t->gameObject()->GetComponent<dg::Image>();
    // Taken before Refresh can put the grey face on the image; read any later, the colour to
    // return to could be lost.
    if (sw.face) sw.onFace = sw.face->sprite();
    sw.off = CtrlFinder::Go(t, "off");
  }
  btnClose = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_close");
  btnVolumeDown = CtrlFinder::Get<dg::Button>(root, "Root/bg/volume/btn_down");
  btnVolumeUp = CtrlFinder::Get<dg::Button>(root, "Root/bg/volume/btn_up");
  imgVolume = CtrlFinder::Get<dg::Image>(root, "Root/bg/volume/bar/fill");
  txtVolume = CtrlFinder::Get<dg::Text>(root, "Root/bg/volume/bar/txt");
}

void SettingsWindow::OnPreOpen() { Refresh(); }

void SettingsWindow::InitMsg() {
  for (int i = 0; i < kSettingCount; ++i)
    CtrlFinder::OnClick(switches[static_cast<size_t>(i)].button, [this, i] { Toggle(static_cast<Setting>(i)); });
  CtrlFinder::OnClick(btnVolumeDown, [this] { StepVolume(-1); });
  CtrlFinder::OnClick(btnVolumeUp, [this] { StepVolume(+1); });
  CtrlFinder::OnClick(btnClose, [this] { CloseWindow(); });
}

void SettingsWindow::ClearMsg() {
  for (const Switch& sw : switches) CtrlFinder::ClearClicks({sw.button});
  CtrlFinder::ClearClicks({btnVolumeDown, btnVolumeUp, btnClose});
}

void SettingsWindow::Toggle(Setting s) {
  // The new value is the opposite of the saved one, not of what is drawn. It is written before
  // SettingsChange goes out, so a listener that reads the settings sees it.
  Set(s, !IsOn(s));
  Refresh();
  Changed();
}

void SettingsWindow::StepVolume(int direction) {
  auto& settings = SettingsMgr::Instance();
  settings.SetSoundVolume(SteppedVolume(settings.SoundVolume(), direction));
  Refresh();
  Changed();
}

void SettingsWindow::Refresh() {
  for (int i = 0; i < kSettingCount; ++i) {
    const Switch& sw = switches[static_cast<size_t>(i)];
    const bool on = IsOn(static_cast<Setting>(i));
    // Done before the face check, so a switch without an image still shows its state by the slash.
    CtrlFinder::SetActive(sw.off, !on);
    if (!sw.face) continue;
    if (on) sw.face->SetSprite(sw.onFace);
    else Util::SetSprite(sw.face, kOffFace, "UI");
    // Sprite and tint are both set in either state, since turning on has to undo both.
    sw.face->SetColor(on ? dg::Color::white() : kOffTint);
  }
  const float volume = SettingsMgr::Instance().SoundVolume();
  if (imgVolume) imgVolume->SetFillAmount(volume);
  // Rounded, not cut off: 0.348 shows as 35%, where a plain cast would give 34%.
  if (txtVolume) txtVolume->SetText(std::to_string(static_cast<int>(std::lround(volume * 100))) + "%");
}
