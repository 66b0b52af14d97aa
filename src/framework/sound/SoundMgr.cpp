#include "framework/sound/SoundMgr.h"

#include "framework/settings/SettingsMgr.h"

void SoundMgr::Awake() {
  if (!AwakeSingleton()) return;
  music_ = gameObject()->AddComponent<dg::AudioSource>();
  music_->SetLoop(true);
  sound_ = gameObject()->AddComponent<dg::AudioSource>();
}

void SoundMgr::PlayMusic(const std::string& name) {
  if (!music_) return;
  music_->SetClip(SOUND_PREFIX + name);
  if (SettingsMgr::Instance().OpenMusic()) music_->Play();
}

void SoundMgr::StopMusic() {
  if (music_) music_->Stop();
}

void SoundMgr::PlaySound(const std::string& name) {
  if (sound_) sound_->PlayOneShot(SOUND_PREFIX + name);
}
