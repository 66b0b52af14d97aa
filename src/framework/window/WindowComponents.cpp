// Registers the engine's types, the framework's windows and the game's screens and popups.
#include "framework/window/WindowComponents.h"

#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/window/LoadingWindow.h"
#include "framework/window/TbMsgTipWindow.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowInfo.h"
#include "ui/ScreenComponents.h"
#include "services/sdk/LocalRewardAdWindow.h"
#include "ui/sign/SignWindow.h"

// Fills dg::ComponentRegistry, partly by direct Register calls and partly through the engine's and
// the screens' own functions. It has to run before the first window is built from a template, and
// a new window type needs its entry here or in RegisterScreenComponents.
void RegisterWindowComponents() {
  dg::RegisterEngineComponents();
  dg::ComponentRegistry::Register<WindowInfo>();
  dg::ComponentRegistry::Register<UIRootTwoD>();
  dg::ComponentRegistry::Register<TbMsgTipWindow>();
  dg::ComponentRegistry::Register<LoadingWindow>();
  RegisterScreenComponents();
  dg::ComponentRegistry::Register<LocalRewardAdWindow>();
  dg::ComponentRegistry::Register<SignWindow>();
}
