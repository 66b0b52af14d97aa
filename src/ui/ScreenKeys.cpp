// Which windows the back key passes over or leaves alone, and when back or focus loss pauses.
#include "ui/ScreenKeys.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"
#include "progression/level/LevelMgr.h"
#include "ui/BattleWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"

namespace {
// Windows the back key leaves alone: notices pass it on, and screens that carry their own
// ways on (home, the end of a level, an advertisement being watched) keep it.
bool PassesBack(const std::string& name) { return name == "TbMsgTipWindow" || name == "LoadingWindow"; }
bool KeepsBack(const std::string& name) {
  // The first-failure gift must be taken: the guide behind it only revives with its ticket.
  // Behind the notice of a level that cannot be played there is no battle to go back to.
  const PauseWindow* pause = name == PauseWindow::kTypeName ? PauseWindow::Instance() : nullptr;
  return name == MainWindow::kTypeName || name == GameOverWindow::kTypeName || name == NewbiePackWindow::kTypeName ||
         name == "LocalRewardAdWindow" || (pause && pause->faultLevel >= 0);
}
}  // namespace

void ScreenKeys::Install() {
  dg::Engine::Current().Service<dg::InputSystem>().AddBackListener([] { OnBack(); });
}

bool ScreenKeys::BattleUncovered() {
  if (GameStateMgr::Instance().curState != GameState::Battle) return false;
  if (BattleMgr::Instance().state != BattleState::Game || LevelMgr::IsOver) return false;
  const auto& open = WindowMgr::Instance().openList;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (PassesBack(*it)) continue;
    return *it == BattleWindow::kTypeName;
  }
  return false;
}

void ScreenKeys::OnBack() {
  if (BattleUncovered()) {
    WindowMgr::Instance().OpenWindow<PauseWindow>(true);
    return;
  }
  const auto& open = WindowMgr::Instance().openList;
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (PassesBack(*it)) continue;
    if (KeepsBack(*it) || *it == BattleWindow::kTypeName) return;
    // A copy: closing edits the list.
    std::string name = *it;
    WindowMgr::Instance().CloseWindow(name);
    return;
  }
}

void ScreenKeys::OnFocusLost() {
  if (PauseWindow::PauseOnFocusLoss() && BattleUncovered()) WindowMgr::Instance().OpenWindow<PauseWindow>(true);
}
