#include "support/EngineTest.h"

#include "engine/EngineComponents.h"
#include "engine/assets/AssetDb.h"

namespace dgtest {

void ResetEngine() {
  dg::Engine::Shutdown();
  dg::AssetDb::SetRoot(DG_SOURCE_ASSETS);
  dg::RegisterEngineComponents();
  dg::Engine::Reset();
}

EngineTest::EngineTest() { ResetEngine(); }
EngineTest::~EngineTest() { ResetEngine(); }

void EngineTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) engine().Step(dt);
}

}  // namespace dgtest
