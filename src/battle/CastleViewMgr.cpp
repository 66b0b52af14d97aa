// The battlefield's bus listeners.
#include "battle/CastleViewMgr.h"

#include "battle/BasketView.h"
#include "battle/CastleView.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/Layers.h"
#include "framework/bus/Send.h"
#include "framework/state/GameState.h"
#include "levelmodel/map/BattleLayout.h"
#include "progression/props/PropType.h"

// Turns bus messages into calls on a single CastleView, reading each message's arguments by
// position. Init creates the view before it registers the listeners, because most handlers use
// castleView without a null check. Clear only unregisters: the view stays, and a later Init uses
// it again. Movement does not come over the bus but through OnUpdate.
CastleViewMgr::CastleViewMgr() = default;
// Defined here, where CastleView is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete the view.
CastleViewMgr::~CastleViewMgr() = default;

void CastleViewMgr::Init() {
  // A finger picks the drawn box under it, not the taller body the exit rays need.
  dg::Engine::Current().Service<dg::InputSystem>().SetTapLayers(dg::Layers::GetMask({BattleLayout::kTapLayerName}));
  InitView();
  InitMsg();
}

void CastleViewMgr::InitView() {
  // An existing view is kept, along with the scene objects it has already fetched.
  if (!castleView) castleView = std::make_unique<CastleView>();
}

void CastleViewMgr::Clear() { ClearMsg(); }

void CastleViewMgr::InitMsg() {
  Send::RegisterMsg(SendType::StartBattle, BroadcastCallBack(this, &CastleViewMgr::StartBattle));
  Send::RegisterMsg(SendType::AddBasket, BroadcastCallBack(this, &CastleViewMgr::OnAddBasketToCache));
  Send::RegisterMsg(SendType::RefreshLevel, BroadcastCallBack(this, &CastleViewMgr::RefrershLevel));
  Send::RegisterMsg(SendType::Relive, BroadcastCallBack(this, &CastleViewMgr::OnRelive));
  Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(this, &CastleViewMgr::OnUseProp));
  Send::RegisterMsg(SendType::UseEliminateProp, BroadcastCallBack(this, &CastleViewMgr::UseEliminateProp));
  Send::RegisterMsg(SendType::SettingsChange, BroadcastCallBack(this, &CastleViewMgr::OnSettingsChange));
}

// Mirrors InitMsg pair by pair, with the same message and method on each line. A listener added
// there needs its line here too, or it stays registered after Clear.
void CastleViewMgr::ClearMsg() {
  Send::UnregisterMsg(SendType::StartBattle, BroadcastCallBack(this, &CastleViewMgr::StartBattle));
  Send::UnregisterMsg(SendType::AddBasket, BroadcastCallBack(this, &CastleViewMgr::OnAddBasketToCache));
  Send::UnregisterMsg(SendType::RefreshLevel, BroadcastCallBack(this, &CastleViewMgr::RefrershLevel));
  Send::UnregisterMsg(SendType::Relive, BroadcastCallBack(this, &CastleViewMgr::OnRelive));
  Send::UnregisterMsg(SendType::UseProp, BroadcastCallBack(this, &CastleViewMgr::OnUseProp));
  Send::UnregisterMsg(SendType::UseEliminateProp, BroadcastCallBack(this, &CastleViewMgr::UseEliminateProp));
  Send::UnregisterMsg(SendType::SettingsChange, BroadcastCallBack(this, &CastleViewMgr::OnSettingsChange));
}

void CastleViewMgr::OnUpdate() {
  // Counts the frame even when there is no view to drive.
  ++updateCount_;
  if (castleView) castleView->OnUpdate();
}

bool CastleViewMgr::HasCanUseBasket() const { return castleView && castleView->HasCanUseBasket(); }
bool CastleViewMgr::HasUnlockFullTurret() const { return castleView && castleView->HasUnlockFullTurret(); }

void CastleViewMgr::StartBattle(const MsgArgs& objs) { castleView->StartBattle(objs.Get<BattleState>(0)); }

void CastleViewMgr::OnAddBasketToCache(const MsgArgs& objs) { castleView->AddBasketToCache(objs.Get<BasketView*>(0)); }

void CastleViewMgr::RefrershLevel(const MsgArgs&) { castleView->RefreshLevel(); }

void CastleViewMgr::OnRelive(const MsgArgs&) { castleView->Relive(); }

void CastleViewMgr::OnSettingsChange(const MsgArgs&) {
  if (castleView) castleView->RefreshSymbols();
}

void CastleViewMgr::OnUseProp(const MsgArgs& objs) {
  // The turret point is an optional third argument: a message with only prop and on/off flag gives
  // -1, the value Relive also passes when it unlocks a turret.
  const int turretPoint = objs.size() < 3 ? -1 : objs.Get<int>(2);
  castleView->UseProp(objs.Get<PropType>(0), objs.Get<bool>(1), turretPoint);
}

void CastleViewMgr::UseEliminateProp(const MsgArgs& objs) {
  // Argument 0 is the basket picked for the strike; the view sends it to the chain and sets the
  // chain moving again.
  castleView->FlyBasketToZumaDragon(objs.Get<BasketView*>(0));
}
