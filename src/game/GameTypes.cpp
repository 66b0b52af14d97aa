// Registers the engine's types, the windows, the screens, the battlefield and the chains, and
// names the battle's physics layers.
#include "game/GameTypes.h"

#include "battle/BasketParkView.h"
#include "battle/BasketPile.h"
#include "battle/BasketTransportView.h"
#include "battle/BasketView.h"
#include "battle/BulletProxy.h"
#include "battle/CameraCtrl.h"
#include "battle/RoadPalette.h"
#include "battle/TurretCacheProxy.h"
#include "dragon/AreaTriggerProxy.h"
#include "dragon/HimeProxy.h"
#include "dragon/PathProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Layers.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "framework/window/LoadingWindow.h"
#include "framework/window/TbMsgTipWindow.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowInfo.h"
#include "levelmodel/map/BattleLayout.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/CollectWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"
#include "ui/RateWindow.h"
#include "ui/RowLayout.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/sign/SignWindow.h"

namespace {

// Fills the engine's component registry with the types this program uses and pairs the battle's
// layer numbers with their names. RegisterGameTypes is the way in: it calls the engine's
// registration and then the four helpers, which take nothing, return nothing and keep no state
// here. Launch::Awake runs it before adding its own components, and the first state is entered
// later, from Launch::Start.
void RegisterWindows() {
  dg::ComponentRegistry::Register<WindowInfo>();
  dg::ComponentRegistry::Register<UIRootTwoD>();
  dg::ComponentRegistry::Register<TbMsgTipWindow>();
  dg::ComponentRegistry::Register<LoadingWindow>();
  dg::ComponentRegistry::Register<LocalRewardAdWindow>();
  dg::ComponentRegistry::Register<SignWindow>();
}

// The ten windows here and the last four of RegisterWindows are the fourteen that InstallCheck
// looks for as "ui/Win_" plus the type name. A new window that start-up must check needs an entry
// in both places.
void RegisterScreens() {
  dg::ComponentRegistry::Register<BattleWindow>();
  dg::ComponentRegistry::Register<GameOverWindow>();
  dg::ComponentRegistry::Register<NewbiePackWindow>();
  dg::ComponentRegistry::Register<RateWindow>();
  dg::ComponentRegistry::Register<MainWindow>();
  dg::ComponentRegistry::Register<CollectWindow>();
  dg::ComponentRegistry::Register<ADRewardsWindow>();
  dg::ComponentRegistry::Register<PauseWindow>();
  dg::ComponentRegistry::Register<SettingsWindow>();
  dg::ComponentRegistry::Register<ShopWindow>();
  dg::ComponentRegistry::Register<RowLayout>();
}

void RegisterBattlefield() {
  // Number and name both come from BattleLayout, so a layer is renumbered or renamed there and
  // this table follows.
  dg::Layers::Define(BattleLayout::kBoxLayer, BattleLayout::kBoxLayerName);
  dg::Layers::Define(BattleLayout::kBoundaryLayer, BattleLayout::kBoundaryLayerName);
  dg::Layers::Define(BattleLayout::kTapLayer, BattleLayout::kTapLayerName);
  dg::ComponentRegistry::Register<BasketPile>();
  dg::ComponentRegistry::Register<BasketView>();
  dg::ComponentRegistry::Register<BasketParkView>();
  dg::ComponentRegistry::Register<BasketTransportView>();
  dg::ComponentRegistry::Register<TurretCacheProxy>();
  dg::ComponentRegistry::Register<BulletProxy>();
  dg::ComponentRegistry::Register<CameraCtrl>();
  dg::ComponentRegistry::Register<RoadPalette>();
}

// Register takes the class itself as its template argument, so a type added here also needs its
// header among the includes.
void RegisterChains() {
  dg::ComponentRegistry::Register<PathProxy>();
  dg::ComponentRegistry::Register<HimeProxy>();
  dg::ComponentRegistry::Register<AreaTriggerProxy>();
  dg::ComponentRegistry::Register<ZumaBallCtrl>();
}

}  // namespace

void RegisterGameTypes() {
  // The engine's components go first; the groups after it pass nothing to one another.
  dg::RegisterEngineComponents();
  RegisterWindows();
  RegisterScreens();
  RegisterBattlefield();
  RegisterChains();
}
