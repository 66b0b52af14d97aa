// Resets singletons, engine, window types and the screens' hooks before and after each test.
#include "support/GameTest.h"

#include "battle/CastleView.h"
#include "battle/TurretCacheView.h"
#include "dragon/ZumaBallCtrl.h"
#include "engine/assets/AssetDb.h"
#include "framework/core/Singleton.h"
#include "framework/window/WindowComponents.h"

namespace dgtest {

void ResetWorld() {
  // The singletons go while no engine exists, so that their teardown finds nothing stale.
  dg::Engine::Shutdown();
  SingletonRegistry::ResetAll();
  ResetEngine();
  dg::AssetDb::SetGeneratedRoot(DG_GENERATED_ASSETS);
  // As the start-up does: every window type, so that tests can open any template.
  RegisterWindowComponents();
  // The screens' hooks into the battle, so that no test inherits another's.
  ZumaBallCtrl::PropOfferHook = nullptr;
  TurretCacheView::LockSignHook = nullptr;
  CastleView::LevelFaultHook = nullptr;
}

GameTest::GameTest() { ResetWorld(); }
GameTest::~GameTest() { ResetWorld(); }

}  // namespace dgtest
