// The desktop sound backend: SDL2_mixer on the default audio device. Effects play on a pool of
// channels (a pitched effect is resampled once per clip and pitch, then kept); the music loops
// on two reserved channels so that a new track fades in while the old one fades out.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace dg::render {

class MixerAudioBackend : public AudioBackend {
 public:
  static constexpr int kRate = 44100;
  static constexpr int kChannels = 24;  // two of them for the music
  static constexpr int kFadeMs = 600;

  // Opens the default device; null, with the reason in `error`, when there is none.
  static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  std::string_view name() const override { return "SDL_mixer"; }
  bool Load(AudioClipId id, const std::filesystem::path& file, std::string& error) override;
  void PlayEffect(AudioClipId id, float volume, float pitch) override;
  void PlayMusic(AudioClipId id, float volume) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;

  // The audio driver in use ("pulseaudio", "alsa", "dummy"...).
  std::string driver() const;
  // Effects started so far (for tests).
  int effectsStarted() const;
  // Clips decoded so far: each at its first play (for tests).
  int clipsDecoded() const;

 private:
  struct Impl;
  MixerAudioBackend();
  std::unique_ptr<Impl> impl_;
};

}  // namespace dg::render
