// Game test fixture: a fresh engine, fresh singletons (the bus, managers), cleared static
// hooks and a log capture per test.
#pragma once

#include "support/EngineTest.h"

namespace dgtest {

class GameTest : public EngineTest {
 protected:
  GameTest();
  ~GameTest() override;
};

// Resets everything a game test may have touched: the engine, the singletons, the hooks.
void ResetWorld();

}  // namespace dgtest
