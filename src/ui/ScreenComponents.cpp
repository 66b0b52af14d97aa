// Registers the game's screens, popups and the row layout.
#include "ui/ScreenComponents.h"

#include "engine/scene/ComponentRegistry.h"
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

// Call this before loading a template that names one of these types, since the registry is what
// ties the name to the class. A new screen whose template names it needs its own line here.
void RegisterScreenComponents() {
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
  // Not a window but a plain component, registered because it too can be placed on template
  // objects and reads its spacing from their data.
  dg::ComponentRegistry::Register<RowLayout>();
}
