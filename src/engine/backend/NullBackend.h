// The headless backend: no window, no input, nothing drawn; every frame lasts the fixed delta.
// Tests give it another frame time to see how the loop treats slow frames.
#pragma once

#include "engine/backend/Backend.h"

namespace dg {

class NullBackend : public Backend {
 public:
  static constexpr float kFixedDelta = 1.0f / 60.0f;

  explicit NullBackend(float frameTime = kFixedDelta) : frameTime_(frameTime) {}

  bool Open(const WindowConfig&) override { return true; }
  float BeginFrame() override;
  bool PumpEvents(Engine&) override { return true; }
  void EndFrame(Engine&) override { ++framesDrawn_; }
  void Present() override { ++framesPresented_; }
  // There is no picture to save: logs an error and returns false.
  bool SaveScreenshot(const std::filesystem::path& file) override;
  bool headless() const override { return true; }

  int framesBegun() const { return framesBegun_; }
  int framesDrawn() const { return framesDrawn_; }
  int framesPresented() const { return framesPresented_; }

 private:
  float frameTime_;
  int framesBegun_ = 0;
  int framesDrawn_ = 0;
  int framesPresented_ = 0;
};

}  // namespace dg
