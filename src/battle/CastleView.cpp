// Builds, tears down and drives the battle scene.
#include "battle/CastleView.h"

#include <string>
#include <vector>

#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/LevelFiles.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "battle/TurretState.h"
#include "dragon/RoadCheck.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/state/DragonHold.h"
#include "framework/window/TbMsgTipWindow.h"
#include "levelmodel/config/DifficultyMode.h"
#include "progression/level/LevelMgr.h"

// Drives one battlefield through a cycle of teardown and build. StartBattle and RefreshLevel run
// ResetView first, and InitView follows when a level is to be played. The object behind ItemGo and
// the components found on it are fetched once and kept between levels, while background and road
// are fetched for each build. Every frame OnUpdate hands the chain controller a speed, which the
// props change through speedMul. The component pointers stay null until the first build, hence the
// null checks.
CastleView::CastleView() { info = LevelMgr::Instance().levelInfo.get(); }

void CastleView::StartBattle(BattleState state) {
  // Runs for every state, so going back to the menu clears the board too.
  ResetView();
  if (state == BattleState::Wait) {
    if (!mainG0) {
      mainG0 = ObjectPool::Instance().Get("Model", "MainUI_scene", nullptr, false);
      // The heads are gathered only on this first fetch, since mainG0 is kept and a second pass
      // would list them twice.
      if (mainG0)
        if (dg::Transform* heads = mainG0->transform()->Find("dragon/Head"))
          for (dg::Transform* h : heads->children()) dragonHeadList.push_back(h);
    }
    if (!dragonHeadList.empty()) {
      // Head 0 stands for an ordinary level and head 1 for a boss; with a single head in the
      // scene, a boss level shows none.
      const bool boss = info && info->IsBossLv();
      dragonHeadList[0]->gameObject()->SetActive(!boss);
      if (dragonHeadList.size() > 1) dragonHeadList[1]->gameObject()->SetActive(boss);
    }
    if (mainG0) mainG0->SetActive(true);
  } else if (state == BattleState::Game) {
    if (mainG0) mainG0->SetActive(false);
    InitView();
  }
}

void CastleView::RefreshLevel() {
  ResetView();
  InitView();
}

void CastleView::ResetView() {
  // Comes first and always sets speedMul again, so a chain stopped at 0 by an armed Eliminate does
  // not carry its stop into the next level.
  DisarmEliminate();
  if (ItemGo) ItemGo->SetActive(false);
  if (BasketPile) BasketPile->Recycle();
  if (turretCacheProxy) turretCacheProxy->Recycle();
  if (zumaCtrl) zumaCtrl->Recycle();
  if (MapGo) ObjectPool::Instance().Recycle(MapGo, false);
  // Cleared so that a second ResetView, such as the one InitView makes on a fault, does not give
  // the same background back twice.
  MapGo = nullptr;
  LevelMgr::IsOver = false;
}

void CastleView::InitView() {
  // One-time setup. If the pool has no object, ItemGo stays null and the next build tries again.
  if (!ItemGo) {
    ItemGo = ObjectPool::Instance().Get("Map", "Map", nullptr, false);
    if (!ItemGo) return;
    Trans = ItemGo->transform();
    if (dg::Transform* pile = Trans->Find("BoxPile")) BasketPile = pile->gameObject()->GetComponent<::BasketPile>();
    if (BasketPile) BasketPile->Init();
    if (dg::Transform* row = Trans->Find("TurretProxy"))
      turretCacheProxy = row->gameObject()->GetComponent<TurretCacheProxy>();
    if (turretCacheProxy) turretCacheProxy->Init(this);
    if (dg::Transform* fx = Trans->Find("item2FX")) slowDownPs = fx->gameObject()->GetComponent<dg::ParticleEffect>();
    zumaCtrl = ItemGo->GetComponent<ZumaBallCtrl>();
  }
  info = LevelMgr::Instance().levelInfo.get();
  const int lv = info ? info->CurLevel() : 0;
  // A problem found here skips the whole block below, so road stays null and no background is
  // fetched.
  fault = LevelFiles::Problem(lv);
  dg::GameObject* road = nullptr;
  if (!fault) {
    ItemGo->SetActive(true);
    if (turretCacheProxy) turretCacheProxy->SetData();
    // Backgrounds change every three levels: index 7 gives 7 / 3 = 2 and so bg_3, index 9 gives 3
    // % 3 = 0 and so bg_1.
    MapGo = ObjectPool::Instance().Get("Map/Map", "bg_" + std::to_string(BackgroundIndex(lv)), Trans, false);
    const std::string roadPath = "Map/Road/" + LevelMgr::GetMapStr(lv);
    road = ObjectPool::Instance().Get("Map/Road", LevelMgr::GetMapStr(lv), Trans, false);
    fault = road ? RoadCheck::Problem(*road, roadPath) : "road " + roadPath + " is missing or damaged";
  }
  if (fault) {
    // Built on damaged files the level would never end or be lost at once: the battlefield
    // stays hidden and the player is told, with the way on to the next level or home.
    if (road) ObjectPool::Instance().Recycle(road, false);
    ResetView();
    dg::Log::Error("Level " + std::to_string(lv) + " cannot be played: " + *fault);
    // Must follow ResetView, which sets IsOver to false. The text in fault survives the teardown,
    // so the hook can still be given it.
    LevelMgr::IsOver = true;
    if (LevelFaultHook) LevelFaultHook(lv, *fault);
    return;
  }
  if (zumaCtrl) zumaCtrl->Init(road);
  if (BasketPile && info && info->levelData) BasketPile->SetBasketPile(*info->levelData);
  const bool boss = info && info->IsBossLv();
  // With the same base speed, a boss at index 7 moves 1.5 times as fast as an ordinary level and
  // one at index 12 twice as fast.
  DragonMoveSpeed = Varnel::DifficultyMode::Instance()->DragonMoveSpeed * BossSpeedFactor(boss, lv);
  if (zumaCtrl) zumaCtrl->SetData(boss);
  LevelMgr::Instance().ResetProductCount();
}

void CastleView::DisarmEliminate() {
  // Armed, or its basket still on the way to the chain (the hold lasts until it lands).
  const bool aiming = LevelMgr::InUseEliminateProp;
  if (aiming || DragonHold::IsHeld(DragonHold::kEliminate)) {
    LevelMgr::InUseEliminateProp = false;
    DragonHold::Release(DragonHold::kEliminate);
    if (aiming) TbMsgTipWindow::HideSpecialTip();
    Send::SendMsg(SendType::ShowBottomProp, MsgArgs::Of(false));
  }
  // Reached even when nothing was armed, so the speed returns to 0.5 under a running Reducer and
  // to 1 otherwise.
  speedMul = LevelMgr::InUseReducerProp ? 0.5f : 1.0f;
}

void CastleView::OnUpdate() {
  // The factors multiply: a level speed of 2 under a Reducer, with a DragonMoveSpeedMul of 1,
  // gives 1. At speedMul 0 the controller is still called, with speed 0.
  if (zumaCtrl) zumaCtrl->OnUpdate(DragonMoveSpeed * (speedMul * static_cast<float>(LevelMgr::DragonMoveSpeedMul)));
}

void CastleView::AddBasketToCache(BasketView* basket) {
  if (turretCacheProxy && basket) turretCacheProxy->AddBasket(basket);
}

void CastleView::FlyBasketToZumaDragon(BasketView* basket) {
  if (zumaCtrl) zumaCtrl->AddFlyBasket(basket);
  // Lifts the 0 set when Eliminate was armed. The hold is not released here, which is why
  // DisarmEliminate tests it apart from the aiming flag.
  speedMul = 1;
}

void CastleView::UseProp(PropType propType, bool use, int turretPoint) {
  switch (propType) {
    case PropType::Eliminate:
      if (use) {
        DragonHold::Hold(DragonHold::kEliminate);
        TbMsgTipWindow::ShowSpecialTip("Tap the box you want to move");
        Send::SendMsg(SendType::ShowBottomProp, MsgArgs::Of(true));
        LevelMgr::InUseEliminateProp = true;
        // Stops the chain through its speed while the player picks a box, in addition to the hold
        // taken above.
        speedMul = 0;
      } else {
        DragonHold::Release(DragonHold::kEliminate);
        TbMsgTipWindow::HideSpecialTip();
        Send::SendMsg(SendType::ShowBottomProp, MsgArgs::Of(false));
        // Cancelling must not end a Reducer that is still in use, so its half speed is restored.
        speedMul = LevelMgr::InUseReducerProp ? 0.5f : 1.0f;
      }
      break;
    case PropType::Reducer:
      // The effect is optional: without it the speed below still changes.
      if (slowDownPs) {
        if (use) {
          slowDownPs->Play();
        } else {
          slowDownPs->Stop();
        }
      }
      speedMul = use ? 0.5f : 1.0f;
      break;
    case PropType::Sort:
      LevelMgr::Instance().DragonReorder();
      if (zumaCtrl) zumaCtrl->UseSortProp();
      break;
    case PropType::UnlockTurret:
      if (turretCacheProxy) turretCacheProxy->UnLockNewBasketCache(TurretState::Forever, turretPoint);
      break;
    default: break;
  }
}

void CastleView::Relive() {
  // Without a turret row nothing is revived, and IsOver keeps its value.
  if (!turretCacheProxy) return;
  // Taken before ClearTurret, so the loop below still knows which bullets and colours the turrets
  // held and can pass each pair to the chain.
  const auto held = turretCacheProxy->GetCurProductTypeList();
  turretCacheProxy->ClearTurret();
  for (const auto& [bullets, color] : held)
    if (zumaCtrl) zumaCtrl->DestoryBody(bullets, color);
  turretCacheProxy->UnLockNewBasketCache(TurretState::Forever, -1);
  LevelMgr::IsOver = false;
  if (zumaCtrl) zumaCtrl->RecycleBody();
  LevelMgr::Instance().Revive();
}

bool CastleView::HasCanUseBasket() const { return BasketPile && BasketPile->HasCanUseBasket(); }

bool CastleView::HasUnlockFullTurret() const { return turretCacheProxy && turretCacheProxy->HasUnlockFull(); }

ZumaBallView* CastleView::GetZumaTarget(ColorType color) {
  return zumaCtrl ? zumaCtrl->GetInShootAreaZumaBall(color) : nullptr;
}

// Trans is set at the first build and not cleared by ResetView, so baskets can be refreshed
// between levels as well. Turrets and balls are reached through their owners' lists instead of the
// search below Trans.
void CastleView::RefreshSymbols() {
  if (Trans) {
    std::vector<BasketView*> baskets;
    Trans->gameObject()->GetComponentsInChildren(baskets, true);
    for (BasketView* b : baskets) b->RefreshSymbol();
  }
  if (turretCacheProxy)
    for (auto& turret : turretCacheProxy->cacheList) turret->RefreshSymbol();
  if (zumaCtrl)
    for (ZumaBallView* ball : zumaCtrl->activeZumaBalls) ball->RefreshSymbol();
}
