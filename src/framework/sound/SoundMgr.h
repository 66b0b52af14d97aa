// Music and sound effects: a looping player and a one-shot player on the start-up object, with
// the player's switches applied. Clips are asset names below "Sound/" (SoundNames lists them),
// loaded on first use; a missing one is logged once and stays silent.
//
// Game code plays an effect with `SoundMgr::Play(SoundNames::Fire)` (optionally with a pitch,
// 1 = as recorded). Requests of one effect within a frame play once at the end of the frame,
// a little louder for each extra request (at most kMaxBoost) and at the highest pitch asked.
// The music follows the application state (menu or battle track).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "framework/core/SingletonMonoBehavior.h"
#include "framework/sound/SoundEventListener.h"
#include "framework/state/GameState.h"

class SoundMgr : public SingletonMonoBehavior<SoundMgr>, public dg::FrameSystem {
  DG_COMPONENT(SoundMgr)
 public:
  static constexpr const char* SOUND_PREFIX = "Sound/";
  static constexpr float kEffectGain = 0.8f;   // leaves room for the repeat boost
  static constexpr float kMusicGain = 0.5f;    // music sits under the effects
  static constexpr float kRepeatBoost = 0.1f;  // per extra request in one frame
  static constexpr float kMaxBoost = 1.25f;

  SoundMgr() = default;
  // A copy starts with nothing loaded or queued.
  SoundMgr(const SoundMgr& o) : SingletonMonoBehavior<SoundMgr>(o), dg::FrameSystem() {}

  // The running game's SoundMgr, or null; never creates one.
  static SoundMgr* Current();
  // Plays an effect through the running SoundMgr; nothing when there is none.
  static void Play(std::string_view name, float pitch = 1.0f);

  void PlaySound(std::string_view name, float pitch = 1.0f);
  // Loops a track (when music is on); the name is kept so that switching music on starts it.
  void PlayMusic(const std::string& name);
  void StopMusic();
  // The track of an application state: menu music while loading and on the main screen, the
  // battle music in a battle; none for None.
  static std::string_view StateMusic(GameState state);
  void PlayStateMusic(GameState state);

  // Re-reads the switches (SettingsMgr calls it when one changes).
  void RefreshSettings();
  // Silences music and effects while a full-screen advertisement runs.
  void SetAdPlaying(bool playing);
  // Whether nothing is heard now (background or advertisement), whatever the switches say.
  bool muted() const { return focusMuted_ || adMuted_; }
  const std::string& musicName() const { return music_; }
  dg::AudioSource* musicPlayer() const { return musicPlayer_.Get(); }
  dg::AudioSource* soundPlayer() const { return soundPlayer_.Get(); }

  // Plays the frame's effects (end of frame).
  void OnFrame(dg::FramePhase phase) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;

 private:
  struct Clip {
    std::string name;
    std::string assetPath;  // "Sound/<name>"
    dg::AudioClipId id = dg::kNoClip;
    bool loaded = false;
    int requests = 0;  // this frame
    float pitch = 1;
  };
  Clip& ClipSlot(std::string_view name);
  dg::AudioClipId Load(Clip& clip);
  void ApplyMusic();

  dg::Weak<dg::AudioSource> musicPlayer_;
  dg::Weak<dg::AudioSource> soundPlayer_;
  std::vector<Clip> clips_;
  std::vector<int> pending_;  // clip slots requested this frame
  std::string music_;
  SoundEventListener events_;
  bool openSound_ = true;
  bool openMusic_ = true;
  bool muteUnfocused_ = true;
  float volume_ = 1;
  bool focusMuted_ = false;
  bool adMuted_ = false;
  bool awake_ = false;
};
