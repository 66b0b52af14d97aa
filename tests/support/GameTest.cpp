#include "support/GameTest.h"

#include "framework/core/Singleton.h"
#include "framework/launch/Launch.h"

namespace dgtest {

void ResetWorld() {
  // The singletons go while no engine exists, so that their teardown finds nothing stale.
  dg::Engine::Shutdown();
  SingletonRegistry::ResetAll();
  Launch::battleFrameHook = nullptr;
  ResetEngine();
}

GameTest::GameTest() { ResetWorld(); }
GameTest::~GameTest() { ResetWorld(); }

}  // namespace dgtest
