// A handle to a running tween. Handles are cheap to copy and safe to keep: once the tween has
// finished or been killed (and its pooled state reused), every call on the handle does nothing.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace dg {

class GameObject;

class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;

  // Settings; each returns the handle so calls chain. Set them before the tween starts
  // (the frame it was created in) for timing settings to count from the start.
  Tween& SetEase(Ease ease);
  // Seconds to wait before starting; start values are read when the delay has passed.
  Tween& SetDelay(float seconds);
  // -1 loops forever. Yoyo plays every second loop backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // True: runs on unscaled real time, so it plays while the time scale is 0.
  Tween& SetUpdate(bool unscaledTime);
  // The object that Tweens::Kill(target) finds it by (transform tweens already have one).
  Tween& SetTarget(const Object* target);
  // Ties the tween's life to `go`: once it is freed the tween is dropped without running.
  Tween& SetLink(const GameObject* go);
  // Path moves: turn the target to look at the point `lookAhead` (fraction of the path) ahead.
  Tween& SetLookAt(float lookAhead);

  Tween& OnStart(Callback cb);
  // Every update of the tween, after the new value was applied.
  Tween& OnUpdate(Callback cb);
  Tween& OnStep(Callback cb) { return OnUpdate(std::move(cb)); }
  Tween& OnStepComplete(Callback cb);
  Tween& OnComplete(Callback cb);
  Tween& OnKill(Callback cb);

  // Stops it; with `complete` it first jumps to the end values and runs OnComplete.
  void Kill(bool complete = false);
  // Jumps to the end (OnComplete runs) and ends.
  void Complete() { Kill(true); }
  void Pause();
  void Play();
  void TogglePause();

  // Alive: not yet finished nor killed.
  bool IsActive() const;
  bool IsPlaying() const;
  // Duration of one loop, or of all loops (-1 when endless), in seconds.
  float Duration(bool includeLoops = false) const;
  // Seconds played so far (all loops, after the delay).
  float Elapsed() const;
  // A path move's length (known once it has started), else 0.
  float PathLength() const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return slot_ == o.slot_ && serial_ == o.serial_; }

  // For the tween module itself.
  explicit Tween(TweenState* state);
  TweenState* state() const;

 protected:
  uint32_t slot_ = 0;
  uint32_t serial_ = 0;
};

}  // namespace dg
