// The silent backend of headless runs and tests: checks that clips decode and records what
// would play, keeping the latest plays in a fixed ring so long runs do not grow.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace dg {

struct AudioPlay {
  enum class Kind { Effect, Music, MusicVolume, StopMusic };
  Kind kind = Kind::Effect;
  AudioClipId clip = kNoClip;
  float volume = 0;
  float pitch = 1;
  int64_t frame = 0;  // the engine frame it was asked for
};

class NullAudioBackend : public AudioBackend {
 public:
  static constexpr size_t kKept = 1024;

  NullAudioBackend();

  std::string_view name() const override { return "silent"; }
  // Accepts a PCM WAV that decodes, or an Ogg stream by its signature.
  bool Load(AudioClipId id, const std::filesystem::path& file, std::string& error) override;
  void PlayEffect(AudioClipId id, float volume, float pitch) override;
  void PlayMusic(AudioClipId id, float volume) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;

  // The kept plays, oldest first.
  std::vector<AudioPlay> record() const;
  // The clip's file name without extension ("tap"), or "" for an unknown id.
  const std::string& clipName(AudioClipId id) const;
  // Names of the effects in the record, oldest first.
  std::vector<std::string> EffectNames() const;
  int64_t totalPlays() const { return total_; }
  void Clear();

 private:
  void Add(AudioPlay play);

  std::vector<std::string> names_;
  std::vector<AudioPlay> ring_;
  size_t next_ = 0;
  int64_t total_ = 0;
};

}  // namespace dg
