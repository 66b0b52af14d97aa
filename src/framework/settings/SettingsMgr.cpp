// Each switch read from and written to the store; sound switches tell the sound manager at once.
#include "framework/settings/SettingsMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "framework/persistence/LocalSave.h"
#include "framework/sound/SoundMgr.h"

namespace {
void SoundSwitchChanged() {
  // With no running SoundMgr nothing needs telling: the value is already stored, and SoundMgr
  // reads the store when it awakes.
  if (SoundMgr* sound = SoundMgr::Current()) sound->RefreshSettings();
}
}  // namespace

bool SettingsMgr::OpenMusic() const { return LocalSave::GetBool(OPEN_MUSIC_KEY, true); }
void SettingsMgr::SetOpenMusic(bool value) {
  // The store is written first because RefreshSettings reads the value back from it; the other
  // order would apply the old setting.
  LocalSave::SetBool(OPEN_MUSIC_KEY, value);
  SoundSwitchChanged();
}
bool SettingsMgr::OpenVirate() const { return LocalSave::GetBool(OPEN_VIRATE_KEY, true); }
// No one is notified here; the new value is seen at the next OpenVirate call.
void SettingsMgr::SetOpenVirate(bool value) { LocalSave::SetBool(OPEN_VIRATE_KEY, value); }
bool SettingsMgr::ColorBlindSymbols() const { return LocalSave::GetBool(COLOR_BLIND_SYMBOLS_KEY, true); }
void SettingsMgr::SetColorBlindSymbols(bool value) { LocalSave::SetBool(COLOR_BLIND_SYMBOLS_KEY, value); }

bool SettingsMgr::OpenSound() const { return LocalSave::GetBool(OPEN_SOUND_KEY, true); }
void SettingsMgr::SetOpenSound(bool value) {
  LocalSave::SetBool(OPEN_SOUND_KEY, value);
  SoundSwitchChanged();
}

float SettingsMgr::SoundVolume() const {
  const float v = LocalSave::GetFloat(SOUND_VOLUME_KEY, kDefaultVolume);
  // The range is enforced on reading too, as the stored number may not have come through the
  // setter: 1.7 reads as 1. NaN is tested separately because clamp would let it through.
  return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : kDefaultVolume;
}
void SettingsMgr::SetSoundVolume(float value) {
  // A value that is not finite is saved as the default, 0.8, and others are clamped before they
  // reach the store.
  LocalSave::SetFloat(SOUND_VOLUME_KEY, std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : kDefaultVolume);
  SoundSwitchChanged();
}

bool SettingsMgr::MuteUnfocused() const { return LocalSave::GetBool(MUTE_UNFOCUSED_KEY, true); }
void SettingsMgr::SetMuteUnfocused(bool value) {
  LocalSave::SetBool(MUTE_UNFOCUSED_KEY, value);
  SoundSwitchChanged();
}

bool SettingsMgr::Fullscreen() const { return LocalSave::GetBool(FULLSCREEN_KEY, false); }
void SettingsMgr::SetFullscreen(bool value) {
  LocalSave::SetBool(FULLSCREEN_KEY, value);
  // The choice is saved and then applied to the window in the same call, so no restart is needed.
  dg::Application::SetFullscreen(value);
}
