// The music, vibration and colour-symbol switches, read from and written to the store on every access.
#pragma once

#include "framework/core/Singleton.h"

class SettingsMgr : public Singleton<SettingsMgr> {
 public:
  static constexpr const char* OPEN_MUSIC_KEY = "OpenMusic";
  static constexpr const char* OPEN_VIRATE_KEY = "OpenVirate";
  static constexpr const char* COLOR_BLIND_SYMBOLS_KEY = "ColorBlindSymbols";

  void Init() {}
  bool OpenMusic() const;
  void SetOpenMusic(bool value);
  bool OpenVirate() const;
  void SetOpenVirate(bool value);
  // Symbols on baskets, turrets, bullets and balls, so colour is never the only signal; on by default.
  bool ColorBlindSymbols() const;
  void SetColorBlindSymbols(bool value);

 private:
  friend class Singleton<SettingsMgr>;
  SettingsMgr() = default;
};
