// What plays sound: clips loaded once under an id, one-shot effects with volume and pitch, and
// one looping music track. The engine keeps one backend per engine in AudioSystem.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dg {

// A loaded clip; kNoClip when loading failed.
using AudioClipId = int;
inline constexpr AudioClipId kNoClip = -1;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // Decodes the file under `id` (ids are handed out in order from 0). False, with the reason in
  // `error`, when it cannot be decoded; the id then never plays.
  virtual bool Load(AudioClipId id, const std::filesystem::path& file, std::string& error) = 0;
  // Starts a clip once. Volume 0..1; pitch 1 is the clip as recorded, 2 an octave up.
  virtual void PlayEffect(AudioClipId id, float volume, float pitch) = 0;
  // Loops a clip as the music, replacing the track that plays.
  virtual void PlayMusic(AudioClipId id, float volume) = 0;
  virtual void SetMusicVolume(float volume) = 0;
  virtual void StopMusic() = 0;
};

}  // namespace dg
