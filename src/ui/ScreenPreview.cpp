// Enters the state a previewed screen needs and opens it once start-up has shown its own screen.
#include "ui/ScreenPreview.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"
#include "progression/props/PropType.h"
#include "ui/ADRewardsWindow.h"
#include "ui/GameOverWindow.h"

namespace {
void EnterState(GameState state) {
  if (GameStateMgr::Instance().curState != state) GameStateMgr::Instance().SwitchState(state);
}
}  // namespace

bool ScreenPreview::Show(const std::string& what) {
  auto colon = what.find(':');
  std::string name = what.substr(0, colon);
  std::string arg = colon == std::string::npos ? "" : what.substr(colon + 1);
  if (name == "MainWindow") {
    EnterState(GameState::Main);
  } else if (name == "BattleWindow") {
    EnterState(GameState::Battle);
    // The near-end warning, as when a head comes close to the princess.
    if (arg == "warning") Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(true));
  } else if (name == "GameOverWindow") {
    if (arg != "win" && arg != "lose" && arg != "lose-again" && arg != "declined") {
      dg::Log::Error("--show GameOverWindow:win, :lose, :lose-again or :declined");
      return false;
    }
    EnterState(GameState::Battle);
    // A later loss: the first-failure gift has been taken.
    if (arg == "lose-again" || arg == "declined") GameOverWindow::SetIsFirstGameOver(false);
    if (GameOverWindow* win = GameOverWindow::Instance()) {
      win->OpenWindow(arg == "win");
      // Retry and home, after the revive was declined.
      if (arg == "declined") win->OnBtnCloseBgClick();
    }
  } else if (name == "ADRewardsWindow") {
    EnterState(GameState::Battle);
    int prop = arg == "chest" || arg.empty() ? 0 : std::atoi(arg.c_str());
    ADRewardsWindow::OpenWindow(arg == "chest", static_cast<PropType>(prop), -1);
  } else if (name == "PauseWindow") {
    EnterState(GameState::Battle);
    WindowMgr::Instance().OpenWindow(name, true);
  } else {
    WindowMgr::Instance().OpenWindow(name, true);
  }
  return true;
}

void ScreenPreview::Update() {
  if (what.empty() || --waitFrames_ > 0) return;
  Show(what);
  what.clear();
}
