// The music and vibration switches, read from and written to the store on every access.
#pragma once

#include "framework/core/Singleton.h"

class SettingsMgr : public Singleton<SettingsMgr> {
 public:
  static constexpr const char* OPEN_MUSIC_KEY = "OpenMusic";
  static constexpr const char* OPEN_VIRATE_KEY = "OpenVirate";

  void Init() {}
  bool OpenMusic() const;
  void SetOpenMusic(bool value);
  bool OpenVirate() const;
  void SetOpenVirate(bool value);

 private:
  friend class Singleton<SettingsMgr>;
  SettingsMgr() = default;
};
