// Resets singletons, engine, the game's types and its cross-layer hooks before and after each test.
#include "support/GameTest.h"

#include "engine/assets/AssetDb.h"
#include "framework/core/Singleton.h"
#include "game/GameHooks.h"
#include "game/GameTypes.h"

namespace dgtest {

void ResetWorld() {
  // The singletons go while no engine exists, so that their teardown finds nothing stale.
  dg::Engine::Shutdown();
  SingletonRegistry::ResetAll();
  ResetEngine();
  dg::AssetDb::SetGeneratedRoot(DG_GENERATED_ASSETS);
  // As the start-up does: every type, so that tests can open any template.
  RegisterGameTypes();
  ClearHooks();
}

GameTest::GameTest() { ResetWorld(); }
GameTest::~GameTest() { ResetWorld(); }

}  // namespace dgtest
