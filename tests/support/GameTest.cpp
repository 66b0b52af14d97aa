#include "support/GameTest.h"

#include "engine/assets/AssetDb.h"
#include "framework/core/Singleton.h"

namespace dgtest {

void ResetWorld() {
  dg::Engine::Shutdown();
  SingletonRegistry::ResetAll();
  dg::AssetDb::SetRoot(DG_SOURCE_ASSETS);
  dg::AssetDb::SetGeneratedRoot(DG_GENERATED_ASSETS);
  dg::Engine::Reset();
}

EngineTest::EngineTest() { ResetWorld(); }
EngineTest::~EngineTest() { ResetWorld(); }

void EngineTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) engine().Step(dt);
}

GameTest::GameTest() = default;
GameTest::~GameTest() = default;

}  // namespace dgtest
