// Clips loaded on first use, a frame's effect requests merged and played late, and state music.
#include "framework/sound/SoundMgr.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/UiSystem.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/sound/SoundNames.h"

namespace {
// Holds the running instance weakly, so looking it up neither creates a SoundMgr nor keeps one
// alive.
dg::Weak<SoundMgr>& Running() {
  static dg::Weak<SoundMgr> running;
  return running;
}
dg::AudioSystem& Audio() { return dg::Engine::Current().Service<dg::AudioSystem>(); }
}  // namespace

SoundMgr* SoundMgr::Current() {
  SoundMgr* s = Running().Get();
  return s && !s->IsDestroyed() ? s : nullptr;
}

void SoundMgr::Play(std::string_view name, float pitch) {
  if (SoundMgr* s = Current()) s->PlaySound(name, pitch);
}

void SoundMgr::Awake() {
  // When AwakeSingleton refuses this instance, awake_ stays false, and OnDestroy then leaves the
  // running instance's registrations alone.
  if (!AwakeSingleton()) return;
  awake_ = true;
  Running() = this;
  musicPlayer_ = gameObject()->AddComponent<dg::AudioSource>();
  musicPlayer_->SetLoop(true);
  soundPlayer_ = gameObject()->AddComponent<dg::AudioSource>();
  clips_.reserve(SoundNames::kEffects.size() + SoundNames::kMusic.size());
  pending_.reserve(SoundNames::kEffects.size() + 8);
  // Needs awake_ and the players set above, because it ends in ApplyMusic, which does nothing
  // before awake_ is true.
  RefreshSettings();
  events_.Register(this);
  dg::Engine::Current().Service<dg::UiSystem>().onClick = [this](const dg::Button&) { PlaySound(SoundNames::Click); };
  dg::Engine::Current().AddFrameSystem(dg::FramePhase::Late, this);
}

void SoundMgr::OnDestroy() {
  if (!awake_) return;
  awake_ = false;
  events_.Unregister();
  auto& engine = dg::Engine::Current();
  engine.RemoveFrameSystem(this);
  engine.Service<dg::UiSystem>().onClick = nullptr;
  Audio().StopMusic();
  // Cleared only if it still points here, so a successor that has already registered stays
  // current.
  if (Running().Get() == this) Running() = nullptr;
}

SoundMgr::Clip& SoundMgr::ClipSlot(std::string_view name) {
  for (Clip& c : clips_)
    if (c.name == name) return c;
  // Adding a slot may move the vector, so a returned reference holds only until the next new name.
  // That is why pending_ keeps indices; slots are never removed, so these stay valid.
  Clip& c = clips_.emplace_back();
  c.name = std::string(name);
  c.assetPath = SOUND_PREFIX + c.name;
  return c;
}

dg::AudioClipId SoundMgr::Load(Clip& clip) {
  if (!clip.loaded) {
    // Marked before the attempt, so a clip that fails is not tried again and keeps kNoClip.
    clip.loaded = true;
    if (auto file = LocalAssetMgr::Instance().Load_Music(clip.name)) clip.id = Audio().Load(*file);
  }
  return clip.id;
}

void SoundMgr::PlaySound(std::string_view name, float pitch) {
  // Requests made while effects are off, muted or at zero volume are dropped, not kept for later.
  if (!awake_ || !openSound_ || muted() || volume_ <= 0) return;
  Clip& clip = ClipSlot(name);
  if (Load(clip) == dg::kNoClip) return;
  // Only the first request of a frame queues the slot; later ones raise the count and keep the
  // highest pitch.
  if (clip.requests == 0) {
    clip.pitch = pitch;
    pending_.push_back(static_cast<int>(&clip - clips_.data()));
  } else {
    clip.pitch = std::max(clip.pitch, pitch);
  }
  ++clip.requests;
}

void SoundMgr::OnFrame(dg::FramePhase) {
  if (pending_.empty()) return;
  auto& audio = Audio();
  for (int index : pending_) {
    Clip& clip = clips_[static_cast<size_t>(index)];
    // One request gives 1.0, two 1.1, three 1.2, and four would give 1.3 but are held at 1.25.
    // With kEffectGain at 0.8, the loudest result at full volume is 0.8 * 1.25 = 1.
    const float boost = std::min(1.0f + kRepeatBoost * static_cast<float>(clip.requests - 1), kMaxBoost);
    // A switch turned off later in the frame still silences what was asked before it.
    if (openSound_ && !muted()) {
      audio.PlayEffect(clip.id, volume_ * kEffectGain * boost, clip.pitch);
      if (soundPlayer_) soundPlayer_->PlayOneShot(clip.assetPath);
    }
    // Reset even when the effect was not played, otherwise the slot would never be queued again.
    clip.requests = 0;
  }
  pending_.clear();
}

void SoundMgr::PlayMusic(const std::string& name) {
  music_ = name;
  ApplyMusic();
}

void SoundMgr::StopMusic() {
  music_.clear();
  ApplyMusic();
}

std::string_view SoundMgr::StateMusic(GameState state) {
  switch (state) {
    case GameState::Loading:
    case GameState::Main: return SoundNames::MenuMusic;
    case GameState::Battle:
    case GameState::GameOver: return SoundNames::BattleMusic;
    default: return {};
  }
}

void SoundMgr::PlayStateMusic(GameState state) {
  const std::string_view track = StateMusic(state);
  if (track.empty()) {
    // A track that is already chosen is left alone, so going from Loading to Main does not restart
    // the menu music.
    StopMusic();
  } else if (track != music_) {
    PlayMusic(std::string(track));
  }
}

void SoundMgr::ApplyMusic() {
  if (!awake_) return;
  auto& audio = Audio();
  // Switching music off keeps music_, so a later RefreshSettings can start the same track again.
  if (music_.empty() || !openMusic_) {
    audio.StopMusic();
    if (musicPlayer_) musicPlayer_->Stop();
    return;
  }
  Clip& clip = ClipSlot(music_);
  const dg::AudioClipId id = Load(clip);
  // Muting sets the volume to 0 instead of stopping, so the track stays selected and is heard
  // again when the mute ends.
  const float volume = muted() ? 0.0f : volume_ * kMusicGain;
  if (musicPlayer_) {
    musicPlayer_->SetClip(clip.assetPath);
    musicPlayer_->SetVolume(volume);
    if (id == dg::kNoClip) {
      musicPlayer_->Stop();
    } else {
      musicPlayer_->Play();
    }
  }
  if (id == dg::kNoClip) {
    audio.StopMusic();
    return;
  }
  audio.PlayMusic(id, volume);
}

void SoundMgr::RefreshSettings() {
  const SettingsMgr& settings = SettingsMgr::Instance();
  openSound_ = settings.OpenSound();
  openMusic_ = settings.OpenMusic();
  muteUnfocused_ = settings.MuteUnfocused();
  volume_ = settings.SoundVolume();
  // Turning the switch off lifts a background mute at once, without waiting for a focus event. An
  // advertisement's mute is separate and stays.
  if (!muteUnfocused_) focusMuted_ = false;
  ApplyMusic();
}

void SoundMgr::SetAdPlaying(bool playing) {
  adMuted_ = playing;
  ApplyMusic();
}

void SoundMgr::OnApplicationFocus(bool focus) {
  // Losing focus mutes only if the switch is on; regaining it always lifts this mute.
  focusMuted_ = !focus && muteUnfocused_;
  ApplyMusic();
}
