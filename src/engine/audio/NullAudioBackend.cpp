// Checking that clips decode, and the ring of recent plays that tests read back.
#include "engine/audio/NullAudioBackend.h"

#include <fstream>

#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"

namespace dg {

NullAudioBackend::NullAudioBackend() { ring_.reserve(kKept); }

bool NullAudioBackend::Load(AudioClipId id, const std::filesystem::path& file, std::string& error) {
  if (file.extension() == ".ogg") {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    // A file shorter than four bytes fails the read and is refused like a wrong signature.
    if (!in.read(magic, 4) || std::string_view(magic, 4) != "OggS") {
      error = "not an Ogg stream";
      return false;
    }
  } else if (!WavFile::Check(file.string(), error)) {
    return false;
  }
  // Ids whose load failed leave gaps: if 0 loads, 1 and 2 fail and 3 loads, the vector grows to
  // four entries and clipName gives "" for 1 and 2.
  if (names_.size() <= static_cast<size_t>(id)) names_.resize(static_cast<size_t>(id) + 1);
  names_[static_cast<size_t>(id)] = file.stem().string();
  return true;
}

void NullAudioBackend::Add(AudioPlay play) {
  play.frame = Time::frameCount();
  if (ring_.size() < kKept) {
    ring_.push_back(play);
  } else {
    ring_[next_] = play;
  }
  // Also advances while the ring fills, so it wraps to 0 just as the ring becomes full. From then
  // on it points at the oldest play: number 1025 overwrites slot 0 and leaves `next_` at 1.
  next_ = (next_ + 1) % kKept;
  ++total_;
}

void NullAudioBackend::PlayEffect(AudioClipId id, float volume, float pitch) {
  Add({AudioPlay::Kind::Effect, id, volume, pitch});
}
void NullAudioBackend::PlayMusic(AudioClipId id, float volume) { Add({AudioPlay::Kind::Music, id, volume, 1}); }
void NullAudioBackend::SetMusicVolume(float volume) { Add({AudioPlay::Kind::MusicVolume, kNoClip, volume, 1}); }
void NullAudioBackend::StopMusic() { Add({AudioPlay::Kind::StopMusic, kNoClip, 0, 1}); }

std::vector<AudioPlay> NullAudioBackend::record() const {
  if (ring_.size() < kKept) return ring_;
  // In a full ring the oldest play sits at `next_`. With `next_` at 1 the result is slots 1 to
  // 1023, then slot 0.
  std::vector<AudioPlay> out(ring_.begin() + static_cast<std::ptrdiff_t>(next_), ring_.end());
  out.insert(out.end(), ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(next_));
  return out;
}

const std::string& NullAudioBackend::clipName(AudioClipId id) const {
  static const std::string none;
  return id >= 0 && static_cast<size_t>(id) < names_.size() ? names_[static_cast<size_t>(id)] : none;
}

std::vector<std::string> NullAudioBackend::EffectNames() const {
  std::vector<std::string> out;
  for (const AudioPlay& p : record())
    if (p.kind == AudioPlay::Kind::Effect) out.push_back(clipName(p.clip));
  return out;
}

// `next_` has to go back to 0 with the ring, since Add appends while filling and expects both to
// agree. Clip names stay, so loaded ids still resolve.
void NullAudioBackend::Clear() {
  ring_.clear();
  next_ = 0;
  total_ = 0;
}

}  // namespace dg
