// The player's switches (music, sound, volume, muting in the background, vibration, colour
// symbols, full screen), read from and written to the store on every access. A sound switch takes effect at once.
#pragma once

#include "framework/core/Singleton.h"

class SettingsMgr : public Singleton<SettingsMgr> {
 public:
  static constexpr const char* OPEN_MUSIC_KEY = "OpenMusic";
  static constexpr const char* OPEN_VIRATE_KEY = "OpenVirate";
  static constexpr const char* OPEN_SOUND_KEY = "OpenSound";
  static constexpr const char* SOUND_VOLUME_KEY = "SoundVolume";
  static constexpr const char* MUTE_UNFOCUSED_KEY = "MuteUnfocused";
  static constexpr float kDefaultVolume = 0.8f;
  static constexpr const char* COLOR_BLIND_SYMBOLS_KEY = "ColorBlindSymbols";
  // The window backend's own key, so F11 and the settings window keep one choice.
  static constexpr const char* FULLSCREEN_KEY = "DG_WINDOW_FULLSCREEN";

  void Init() {}
  bool OpenMusic() const;
  void SetOpenMusic(bool value);
  bool OpenVirate() const;
  void SetOpenVirate(bool value);
  // Sound effects on or off; default on.
  bool OpenSound() const;
  void SetOpenSound(bool value);
  // Volume of music and effects, 0..1 (clamped); default kDefaultVolume.
  float SoundVolume() const;
  void SetSoundVolume(float value);
  // Silence while the window has no focus; default on.
  bool MuteUnfocused() const;
  void SetMuteUnfocused(bool value);
  // Symbols on baskets, turrets, bullets and balls, so colour is never the only signal; on by default.
  bool ColorBlindSymbols() const;
  void SetColorBlindSymbols(bool value);
  // The window covers the screen; default off. Headless runs only store it.
  bool Fullscreen() const;
  void SetFullscreen(bool value);

 private:
  friend class Singleton<SettingsMgr>;
  SettingsMgr() = default;
};
