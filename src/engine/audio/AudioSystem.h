// The engine's sound output: one backend (silent unless the app installs a real one), clips
// loaded once per file, and the music track that plays. A clip that cannot be loaded is
// logged once, by its file, and never plays.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace dg {

class NullAudioBackend;

class AudioSystem : public EngineService {
 public:
  explicit AudioSystem(Engine&);
  ~AudioSystem() override;

  // Installs a backend; null goes back to the silent one. Clips loaded so far are loaded
  // again into it under the same ids, and the music track carries over.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The silent backend when it is the one in use (tests read its record), else null.
  NullAudioBackend* silentBackend();

  // The clip of a file, loaded on the first request; kNoClip when it failed (logged once).
  AudioClipId Load(const std::filesystem::path& file);
  // Effects and music with volume 0..1 (clamped) and pitch 0.5..2 (clamped); kNoClip is ignored.
  void PlayEffect(AudioClipId id, float volume, float pitch = 1.0f);
  // Loops `id`; when it is already the track, only its volume follows.
  void PlayMusic(AudioClipId id, float volume);
  void StopMusic();
  AudioClipId music() const { return music_; }
  float musicVolume() const { return musicVolume_; }

 private:
  struct Clip {
    std::filesystem::path file;
    bool ok = false;
  };
  std::unique_ptr<AudioBackend> backend_;
  std::vector<Clip> clips_;
  AudioClipId music_ = kNoClip;
  float musicVolume_ = 0;
};

}  // namespace dg
