// Enters the chosen battle and taps free baskets.
#include "app/AutoPlay.h"

#include "battle/BasketLayer.h"
#include "battle/BasketParkView.h"
#include "battle/BasketPile.h"
#include "battle/BasketTransportView.h"
#include "battle/BasketView.h"
#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"

void AutoPlay::Start() {
  // Runs after the start-up component's own start, which picked the first state.
  if (startInBattle && GameStateMgr::Instance().curState != GameState::Battle)
    GameStateMgr::Instance().SwitchState(GameState::Battle);
}

void AutoPlay::Update() {
  if (!tapping || BattleMgr::Instance().state != BattleState::Game) return;
  timer_ += dg::Engine::Current().clock().deltaTime();
  if (timer_ < interval) return;
  timer_ = 0;
  if (BasketView* b = PickBasket()) Tap(b);
}

BasketView* AutoPlay::PickBasket() const {
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  if (!view || !view->BasketPile || !view->BasketPile->basketLayer || !view->turretCacheProxy) return nullptr;
  bool free = false;
  for (auto& slot : view->turretCacheProxy->cacheList) free = free || slot->CanUse();
  if (!free) return nullptr;
  const BasketLayer& layer = *view->BasketPile->basketLayer;
  auto usable = [](const BasketView* b) {
    return b && b->gameObject()->activeInHierarchy() && b->IsEnable && !b->HasUse() && b->IsWayClear();
  };
  for (BasketView* b : layer.basketList)
    if (usable(b)) return b;
  for (BasketParkView* p : layer.basketParkList)
    for (BasketView* b : p->outBasketList)
      if (usable(b)) return b;
  if (layer.transportView)
    for (BasketView* b : layer.transportView->basketList)
      if (usable(b)) return b;
  return nullptr;
}

void AutoPlay::Tap(const BasketView* basket) {
  dg::Camera* cam = dg::Camera::main();
  if (!cam) return;
  auto& engine = dg::Engine::Current();
  const dg::Vector2 screen = engine.Service<dg::UiSystem>().screenSize();
  const dg::Vector3 p = cam->WorldToScreenPoint(basket->BoxTr->position() + dg::Vector3{0, 1.1f, 0}, screen);
  auto& input = engine.Service<dg::InputSystem>();
  input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, {p.x, p.y}});
  input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, {p.x, p.y}});
}
