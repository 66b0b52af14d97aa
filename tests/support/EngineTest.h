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
  // Steps whole seconds of 1/60 s frames.
  void StepSeconds(float s) { Step(static_cast<int>(s * 60 + 0.5f)); }
  // Steps until `done` holds, at most `seconds`; true when it did.
  template <class F>
  bool StepUntil(F done, float seconds = 10) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  dg::LogCapture log;

 private:
  std::filesystem::path dataDir_, previousDataPath_;
};

// A fresh engine on the shipped asset root; fixtures call it on both ends.
void ResetEngine();

}  // namespace dgtest
