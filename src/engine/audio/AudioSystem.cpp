// Loading clips once, swapping backends with the clips reloaded, and playing effects and music.
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/log/Log.h"

namespace dg {

AudioSystem::AudioSystem(Engine&) : backend_(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
  // The backend is still alive here, as members are destroyed after this body.
  if (music_ != kNoClip) backend_->StopMusic();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // The old backend must be stopped before the next line destroys it. `music_` keeps its value so
  // the track can restart below.
  if (music_ != kNoClip) backend_->StopMusic();
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  std::string error;
  // A clip's id is its index in `clips_`, so loading under `i` keeps the ids that callers hold
  // valid.
  for (size_t i = 0; i < clips_.size(); ++i) {
    Clip& c = clips_[i];
    if (!c.ok) continue;
    c.ok = backend_->Load(static_cast<AudioClipId>(i), c.file, error);
    if (!c.ok) Log::Error("Cannot load sound " + c.file.string() + ": " + error);
  }
  if (music_ != kNoClip && clips_[static_cast<size_t>(music_)].ok) backend_->PlayMusic(music_, musicVolume_);
}

NullAudioBackend* AudioSystem::silentBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

AudioClipId AudioSystem::Load(const std::filesystem::path& file) {
  // A failed file keeps its entry, so asking again returns kNoClip without another attempt or log
  // line. Paths are compared as written, not resolved on disk.
  for (size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i].file == file) return clips_[i].ok ? static_cast<AudioClipId>(i) : kNoClip;
  const auto id = static_cast<AudioClipId>(clips_.size());
  std::string error;
  const bool ok = backend_->Load(id, file, error);
  // Stored even on failure, which keeps the next id equal to the next index.
  clips_.push_back({file, ok});
  if (!ok) {
    Log::Error("Cannot load sound " + file.string() + ": " + error);
    return kNoClip;
  }
  return id;
}

void AudioSystem::PlayEffect(AudioClipId id, float volume, float pitch) {
  if (id == kNoClip || volume <= 0) return;
  backend_->PlayEffect(id, std::min(volume, 1.0f), std::clamp(pitch, 0.5f, 2.0f));
}

void AudioSystem::PlayMusic(AudioClipId id, float volume) {
  if (id == kNoClip) return;
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Asking for the current track again must not restart it, so at most its volume is sent.
  if (id == music_) {
    if (volume != musicVolume_) backend_->SetMusicVolume(volume);
  } else {
    backend_->PlayMusic(id, volume);
  }
  music_ = id;
  musicVolume_ = volume;
}

void AudioSystem::StopMusic() {
  if (music_ == kNoClip) return;
  backend_->StopMusic();
  music_ = kNoClip;
}

}  // namespace dg
