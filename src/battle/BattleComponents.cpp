// Defines the basket and boundary layers and registers the battlefield's components.
#include "battle/BattleComponents.h"

#include <string>

#include "battle/BasketParkView.h"
#include "battle/BasketPile.h"
#include "battle/BasketTransportView.h"
#include "battle/BasketView.h"
#include "levelmodel/map/BattleLayout.h"
#include "battle/BulletProxy.h"
#include "battle/CameraCtrl.h"
#include "battle/RoadPalette.h"
#include "battle/TurretCacheProxy.h"
#include "dragon/DragonComponents.h"
#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"

// Fills the engine's layer table and component registry for a battle, engine types first, then the
// three layers, the battlefield's own components and the dragon's. It keeps no state of its own;
// what it does lives on in those tables.
void RegisterBattleComponents() {
  dg::RegisterEngineComponents();
  // Number and name both come from BattleLayout, so code that uses its constants agrees with what
  // is defined here.
  dg::Layers::Define(BattleLayout::kBoxLayer, BattleLayout::kBoxLayerName);
  dg::Layers::Define(BattleLayout::kBoundaryLayer, BattleLayout::kBoundaryLayerName);
  dg::Layers::Define(BattleLayout::kTapLayer, BattleLayout::kTapLayerName);
  // Registration is by explicit type: a new battlefield component needs its own line in this list.
  dg::ComponentRegistry::Register<BasketPile>();
  dg::ComponentRegistry::Register<BasketView>();
  dg::ComponentRegistry::Register<BasketParkView>();
  dg::ComponentRegistry::Register<BasketTransportView>();
  dg::ComponentRegistry::Register<TurretCacheProxy>();
  dg::ComponentRegistry::Register<BulletProxy>();
  dg::ComponentRegistry::Register<CameraCtrl>();
  dg::ComponentRegistry::Register<RoadPalette>();
  RegisterDragonComponents();
}
