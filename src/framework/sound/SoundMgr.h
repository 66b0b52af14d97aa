// Music and single sounds: a looping player and a one-shot player on the start-up object.
// Clips are asset names below "Sound/"; the music switch silences music.
#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "framework/core/SingletonMonoBehavior.h"

class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
  DG_COMPONENT(SoundMgr)
 public:
  static constexpr const char* SOUND_PREFIX = "Sound/";

  void PlayMusic(const std::string& name);
  void StopMusic();
  void PlaySound(const std::string& name);
  dg::AudioSource* musicPlayer() const { return music_.Get(); }
  dg::AudioSource* soundPlayer() const { return sound_.Get(); }

 protected:
  void Awake() override;

 private:
  dg::Weak<dg::AudioSource> music_;
  dg::Weak<dg::AudioSource> sound_;
};
