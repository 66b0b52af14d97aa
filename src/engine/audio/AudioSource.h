// A sound player on a GameObject: a clip name, loop flag, volume and play state. Headless by
// itself; an audio backend, when present, follows its state.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace dg {

class AudioSource : public Component {
  DG_COMPONENT(AudioSource)
 public:
  const std::string& clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void SetVolume(float v) { volume_ = v; }
  bool isPlaying() const { return playing_; }
  void Play() { playing_ = !clip_.empty(); }
  // Plays a clip once without changing the current one.
  void PlayOneShot(const std::string& clip) { lastOneShot_ = clip; }
  const std::string& lastOneShot() const { return lastOneShot_; }
  void Stop() { playing_ = false; }
  // Prefab settings: "clip" (string), "loop" (bool), "volume" (number).
  void ReadProperties(const nlohmann::json& j) override;

 private:
  std::string clip_;
  std::string lastOneShot_;
  bool loop_ = false;
  bool playing_ = false;
  float volume_ = 1.0f;
};

}  // namespace dg
