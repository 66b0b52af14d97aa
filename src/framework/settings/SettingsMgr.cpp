#include "framework/settings/SettingsMgr.h"

#include "framework/persistence/LocalSave.h"

bool SettingsMgr::OpenMusic() const { return LocalSave::GetBool(OPEN_MUSIC_KEY, true); }
void SettingsMgr::SetOpenMusic(bool value) { LocalSave::SetBool(OPEN_MUSIC_KEY, value); }
bool SettingsMgr::OpenVirate() const { return LocalSave::GetBool(OPEN_VIRATE_KEY, true); }
void SettingsMgr::SetOpenVirate(bool value) { LocalSave::SetBool(OPEN_VIRATE_KEY, value); }
bool SettingsMgr::ColorBlindSymbols() const { return LocalSave::GetBool(COLOR_BLIND_SYMBOLS_KEY, true); }
void SettingsMgr::SetColorBlindSymbols(bool value) { LocalSave::SetBool(COLOR_BLIND_SYMBOLS_KEY, value); }
