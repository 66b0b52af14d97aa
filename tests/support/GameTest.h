// Test fixtures: every test starts from a fresh engine, fresh singletons and a log capture,
// and steps frames with a fixed delta.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace dgtest {

inline constexpr float kDt = 1.0f / 60.0f;

// Engine-level tests: a fresh engine and a log capture.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  dg::Engine& engine() { return dg::Engine::Current(); }
  // Steps `n` frames of `dt` seconds.
  void Step(int n = 1, float dt = kDt);

  dg::LogCapture log;
};

// Game-level tests: also fresh singletons (the bus, managers) and static hooks.
class GameTest : public EngineTest {
 protected:
  GameTest();
  ~GameTest() override;
};

// Resets everything a test may have touched; fixtures call it on both ends.
void ResetWorld();

}  // namespace dgtest
