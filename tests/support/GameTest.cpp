#include "support/GameTest.h"

#include "framework/core/Singleton.h"

namespace dgtest {

void ResetWorld() {
  // The singletons go while no engine exists, so that their teardown finds nothing stale.
  dg::Engine::Shutdown();
  SingletonRegistry::ResetAll();
  ResetEngine();
}

GameTest::GameTest() { ResetWorld(); }
GameTest::~GameTest() { ResetWorld(); }

}  // namespace dgtest
