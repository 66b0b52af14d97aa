// Engine test fixture: every test starts from a fresh engine (with the engine's component
// types registered) and a log capture, and steps frames with a fixed delta. Links the engine
// only.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace dgtest {

inline constexpr float kDt = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  dg::Engine& engine() { return dg::Engine::Current(); }
  // Steps `n` frames of `dt` seconds.
  void Step(int n = 1, float dt = kDt);

  dg::LogCapture log;
};

// A fresh engine on the shipped asset root; fixtures call it on both ends.
void ResetEngine();

}  // namespace dgtest
