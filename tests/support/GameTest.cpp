#include "support/GameTest.h"

#include "framework/core/Singleton.h"
#include "framework/launch/Launch.h"
#include "framework/window/WindowComponents.h"

#include "engine/assets/AssetDb.h"

namespace dgtest {

void ResetWorld() {
  // The singletons go while no engine exists, so that their teardown finds nothing stale.
  dg::Engine::Shutdown();
  SingletonRegistry::ResetAll();
  ResetEngine();
  dg::AssetDb::SetGeneratedRoot(DG_GENERATED_ASSETS);
  // As the start-up does: every window type, so that tests can open any template.
  RegisterWindowComponents();
}

GameTest::GameTest() { ResetWorld(); }
GameTest::~GameTest() { ResetWorld(); }

}  // namespace dgtest
