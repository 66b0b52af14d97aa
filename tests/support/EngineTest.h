// Engine test fixture: every test starts from a fresh engine (with the engine's component
// types registered), a log capture and a data folder of its own (so nothing a test writes
// lands in the working directory), and steps frames with a fixed delta. Links the engine only.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace dgtest {

inline constexpr float kDt = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  dg::Engine& engine() { return dg::Engine::Current(); }
  // The test's own data folder (Application::dataPath), removed after the test.
  const std::filesystem::path& dataDir() const { return dataDir_; }
  // Steps `n` frames of `dt` seconds.
  void Step(int n = 1, float dt = kDt);

  dg::LogCapture log;

 private:
  std::filesystem::path dataDir_, previousDataPath_;
};

// A fresh engine on the shipped asset root; fixtures call it on both ends.
void ResetEngine();

}  // namespace dgtest
