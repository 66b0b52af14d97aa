// The turret row: slots, taking baskets, unlocks and the last-slot warning.
#include "battle/TurretCacheProxy.h"

#include <nlohmann/json.hpp>

#include "battle/BasketView.h"
#include "battle/CastleView.h"
#include "battle/TurretCacheView.h"
#include "engine/scene/GameObject.h"
#include "framework/window/TbMsgTipWindow.h"
#include "progression/level/LevelMgr.h"

// Runs the row of turret slots through cacheList, where a slot's index is also the park index it
// is tied to and the number an unlock can aim at. Init builds the slots from the child objects,
// SetData then binds them to the level's parks, and Recycle puts them back to their starting
// state. A basket goes to the first slot that accepts it, and the slots call back here for a ball
// to shoot at and for a recount of the last-slot warning. A copy takes the materials only and
// builds its own slots.
TurretCacheProxy::TurretCacheProxy(const TurretCacheProxy& o)
    : dg::Component(o), turretBaseMeshList(o.turretBaseMeshList), turretMeshList(o.turretMeshList) {}

TurretCacheProxy::TurretCacheProxy() = default;
TurretCacheProxy::~TurretCacheProxy() = default;

void TurretCacheProxy::ReadProperties(const nlohmann::json& j) {
  auto read = [&j](const char* key, std::vector<dg::Material>& out) {
    if (!j.contains(key)) return;
    out.clear();
    for (const auto& m : j.at(key)) out.push_back(dg::Material::FromJson(m));
  };
  read("base", turretBaseMeshList);
  read("head", turretMeshList);
}

void TurretCacheProxy::Init(CastleView* view) {
  castleView = view;
  // The slots are built once; a later Init changes castleView and nothing else.
  if (!cacheList.empty()) return;
  for (dg::Transform* child : transform()->children())
    cacheList.push_back(std::make_unique<TurretCacheView>(child->gameObject(), this));
  Recycle();
}

void TurretCacheProxy::SetData() {
  for (size_t i = 0; i < cacheList.size(); ++i)
    cacheList[i]->SetData(LevelMgr::Instance().GetParkInfo(static_cast<int>(i)));
}

void TurretCacheProxy::Recycle() {
  for (auto& c : cacheList) c->Recycle();
  flyBoxList.clear();
}

void TurretCacheProxy::AddBasket(BasketView* basket) {
  bool anyFree = false;
  for (auto& c : cacheList) anyFree = anyFree || c->CanUse();
  if (!anyFree) {
    TbMsgTipWindow::ShowTip(false, "More turret positions are needed!");
    return;
  }
  if (!basket->CheckMoveOut()) return;
  for (auto& c : cacheList) {
    if (c->AddBasket(basket, flyBoxList)) {
      RefreshLastTurretWarning();
      return;
    }
  }
}

bool TurretCacheProxy::HasUnlockFull() const {
  for (const auto& c : cacheList)
    if (!c->IsUnlock()) return false;
  return true;
}

void TurretCacheProxy::UnLockNewBasketCache(TurretState state, int turretPoint) {
  for (size_t i = 0; i < cacheList.size(); ++i) {
    TurretCacheView& c = *cacheList[i];
    if (c.IsUnlock()) continue;
    // With -1 the first slot that is not unlocked is taken; with 2, slot 2 alone can match, and if
    // it is open already the loop ends without a change.
    if (turretPoint != -1 && static_cast<int>(i) != turretPoint) continue;
    c.Unlock(state);
    return;
  }
  // Nothing matched above, so a Forever request goes to the first Temporary or WaitLock slot, and
  // turretPoint plays no part in that choice.
  if (state != TurretState::Forever) return;
  for (auto& c : cacheList) {
    if (c->m_State == TurretState::Temporary || c->m_State == TurretState::WaitLock) {
      c->Unlock(TurretState::Forever);
      return;
    }
  }
}

ZumaBallView* TurretCacheProxy::GetZumaTarget(ColorType color) {
  return castleView ? castleView->GetZumaTarget(color) : nullptr;
}

std::vector<std::pair<int, ColorType>> TurretCacheProxy::GetCurProductTypeList() const {
  std::vector<std::pair<int, ColorType>> list;
  for (const auto& c : cacheList) {
    if (!c->BasketView) continue;
    // A basket still in flight has fired nothing and holds nothing yet.
    const int bullets = c->m_State == TurretState::Alert ? c->RemBulletCount : 0;
    list.emplace_back(bullets, c->m_State == TurretState::Alert ? c->ColorType : c->BasketView->ColorType);
  }
  return list;
}

void TurretCacheProxy::ClearTurret() {
  for (auto& c : cacheList) c->Destory();
}

void TurretCacheProxy::RefreshLastTurretWarning() {
  int free = 0;
  TurretCacheView* last = nullptr;
  for (auto& c : cacheList) {
    c->ShowWarning(false);
    if (c->CanUse()) {
      ++free;
      last = c.get();
    }
  }
  // A count of 1 means `last` was set; with slots 1 and 3 free the count is 2 and no slot warns.
  if (free == 1) last->ShowWarning(true);
}
