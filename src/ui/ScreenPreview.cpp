// Enters the state a previewed screen needs and opens it once start-up has shown its own screen.
#include "ui/ScreenPreview.h"

#include "battle/BasketLayer.h"
#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "dragon/HimeProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/WindowMgr.h"
#include "progression/props/PropType.h"
#include "ui/ADRewardsWindow.h"
#include "ui/CollectWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/sign/SignWindow.h"

namespace {
void EnterState(GameState state) {
  if (GameStateMgr::Instance().curState != state) GameStateMgr::Instance().SwitchState(state);
}
}  // namespace

bool ScreenPreview::Show(const std::string& what, std::function<void()>* then) {
  auto colon = what.find(':');
  std::string name = what.substr(0, colon);
  std::string arg = colon == std::string::npos ? "" : what.substr(colon + 1);
  if (name == "MainWindow") {
    EnterState(GameState::Main);
  } else if (name == "BattleWindow") {
    EnterState(GameState::Battle);
    // The near-end warning, as when a head comes close to the princess.
    if (arg == "warning") Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(true));
    // Aiming the prop that moves a basket: its tip stays up while the player picks one.
    if (arg == "aim" && then)
      *then = [] {
        if (CastleView* view = CastleViewMgr::Instance().castleView.get()) view->UseProp(PropType::Eliminate, true, -1);
      };
    // The princess saved (her cheer; a boss banner on a boss level), or a revive 3 seconds in,
    // once the chain is on the road.
    if (arg == "win" && then)
      *then = [] {
        const CastleView* view = CastleViewMgr::Instance().castleView.get();
        if (HimeProxy* hime = view && view->zumaCtrl ? view->zumaCtrl->himeProxy() : nullptr) hime->Successed();
      };
    if (arg == "revive" && then) *then = [] { ToolMgr::DelayCallBack([] { Send::SendMsg(SendType::Relive); }, 3.0f); };
    // A tap on a basket whose way is blocked, or a finger resting on a free one.
    if ((arg == "blocked" || arg == "pressed") && then)
      *then = [blocked = arg == "blocked"] {
        const CastleView* view = CastleViewMgr::Instance().castleView.get();
        if (!view || !view->BasketPile || !view->BasketPile->basketLayer) return;
        for (BasketView* b : view->BasketPile->basketLayer->basketList) {
          if (!b->IsEnable || b->HasUse() || b->IsWayClear() == blocked) continue;
          if (blocked) b->ClickEvent();
          else b->SetPressed(true);
          return;
        }
      };
  } else if (name == "GameOverWindow") {
    if (arg != "win" && arg != "lose" && arg != "lose-again" && arg != "declined" && arg != "guide") {
      dg::Log::Error("--show GameOverWindow:win, :lose, :lose-again, :declined or :guide");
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
    // The first-failure guide, once its gift has been claimed.
    if (arg == "guide" && then)
      *then = [] {
        if (NewbiePackWindow* gift = NewbiePackWindow::Instance(); gift && gift->firstFailRewardBtn)
          gift->firstFailRewardBtn->Click();
      };
  } else if (name == "ADRewardsWindow") {
    EnterState(GameState::Battle);
    const bool chest = arg == "chest" || arg == "chest-open";
    int prop = chest || arg.empty() ? 0 : std::atoi(arg.c_str());
    ADRewardsWindow::OpenWindow(chest, static_cast<PropType>(prop), -1);
    // The chest paid for, its props on their way to the prop bar.
    if (arg == "chest-open" && then)
      *then = [] {
        if (ADRewardsWindow* win = ADRewardsWindow::Instance()) win->OpenChest();
      };
  } else if (name == "SignWindow") {
    EnterState(GameState::Main);
    SignWindow::Open();
    // Today's reward claimed, on its way to its counter.
    if (arg == "claim" && then)
      *then = [] {
        if (SignWindow* sign = SignWindow::Instance(); sign && sign->btnGet) sign->btnGet->Click();
      };
  } else if (name == "PauseWindow") {
    EnterState(GameState::Battle);
    WindowMgr::Instance().OpenWindow(name, true);
  } else if (name == "CollectWindow") {
    WindowMgr::Instance().OpenWindow(name, true);
    // The end of the list.
    if (arg == "end" && then)
      *then = [] {
        if (CollectWindow* c = CollectWindow::Instance(); c && c->scrollRect)
          c->scrollRect->SetVerticalNormalizedPosition(0);
      };
  } else {
    WindowMgr::Instance().OpenWindow(name, true);
  }
  return true;
}

void ScreenPreview::Update() {
  if (then_ && --thenFrames_ <= 0) {
    auto act = std::move(then_);
    then_ = nullptr;
    act();
  }
  if (what.empty() || --waitFrames_ > 0) return;
  Show(what, &then_);
  what.clear();
}
