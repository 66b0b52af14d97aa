// The frame clock: game time (scaled by timeScale) and unscaled time, advanced once per frame.
#pragma once

#include <cstdint>

namespace dg {

class Clock {
 public:
  // Starts a new frame lasting `unscaledDt` real seconds.
  void Advance(float unscaledDt) {
    unscaledDeltaTime_ = unscaledDt < 0 ? 0 : unscaledDt;
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    ++frameCount_;
  }

  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float timeScale() const { return timeScale_; }
  // Takes effect from the next frame on.
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  int64_t frameCount() const { return frameCount_; }

 private:
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  double time_ = 0, unscaledTime_ = 0;
  int64_t frameCount_ = 0;
};

}  // namespace dg
