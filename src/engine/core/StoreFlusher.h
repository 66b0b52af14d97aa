// Writes the store at the end of every frame in which a key changed, so that a crash or a
// kill loses nothing set in an earlier frame. Runs in the Late phase. A frame never waits for
// a busy or failing disk: a failed write is tried again a second later.
#pragma once

#include "engine/core/Engine.h"

namespace dg {

class StoreFlusher : public EngineService, public FrameSystem {
 public:
  explicit StoreFlusher(Engine& engine);
  ~StoreFlusher() override;
  void OnFrame(FramePhase phase) override;

 private:
  static constexpr double kRetryAfterSeconds = 1.0;
  Engine& engine_;
  double retryAt_ = 0;
};

}  // namespace dg
