// A turret slot and the turret standing on it.
#include "battle/TurretCacheView.h"

#include <algorithm>
#include <string>

#include "battle/BasketView.h"
#include "battle/BulletProxy.h"
#include "battle/TurretCacheProxy.h"
#include "dragon/ZumaBallView.h"
#include "engine/anim/AnimEventProxy.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/util/ToolMgr.h"
#include "levelmodel/LevelMgr.h"
#include "levelmodel/config/DifficultyMode.h"
#include "levelmodel/map/BattleLayout.h"
#include "levelmodel/model/ParkInfo.h"
#include "progression/level/LevelMgr.h"

namespace {
// Drives one slot from locked to firing and back. AddBasket reserves the slot and sends the basket
// on its way, AddBullet raises the turret with its bullet count and sets Alert, and from then on
// AnimEvent carries the firing: value 0 aims or ends the turret, value 1 shoots. Destory starts
// the exit and calls RemoveTurret, which frees the slot or lets a waiting lock take hold. m_State
// decides which of these steps may run, while showSerial_ keeps a delayed hide away from a turret
// shown later.
template <class T>
T* ComponentAt(dg::Transform* root, const char* path) {
  dg::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

TurretCacheView::TurretCacheView(dg::GameObject* slot, TurretCacheProxy* proxy)
    : cacheProxy(proxy), ItemGo(slot), Trans(slot->transform()) {
  lockUI = ComponentAt<dg::ClickEventProxy>(Trans, "Tip_unlock");
  unlockPs = ComponentAt<dg::ParticleEffect>(Trans, "FX_Unlock");
  warningTr = Trans->Find("Turret_warning");
  TurretTrans = Trans->Find("Turret");
  TurretGo = TurretTrans ? TurretTrans->gameObject() : nullptr;
  if (TurretGo) {
    turretAnim = TurretGo->GetComponent<dg::AnimEventProxy>();
    bulletPoint = TurretTrans->Find("turret/turret/bulletPoint");
    shootPs = ComponentAt<dg::ParticleEffect>(TurretTrans, "turret/turret/bulletPoint/turretFireFX");
    atkRangePs = ComponentAt<dg::ParticleEffect>(TurretTrans, "item4FX");
    txtCount = ComponentAt<dg::TextMesh>(TurretTrans, "txtCount");
    baseMF = ComponentAt<dg::MeshRenderer>(TurretTrans, "base");
    turretMF = ComponentAt<dg::MeshRenderer>(TurretTrans, "turret/turret");
    symbols_ = TurretTrans->Find("turret/turret/symbols");
    // Hidden from the start, because AddBasket refuses a slot whose turret object is active.
    TurretGo->SetActive(false);
  }
  if (atkRangePs) atkRangePs->gameObject()->SetActive(false);
  if (warningTr) warningTr->gameObject()->SetActive(false);
  // Both callbacks hold a raw `this`, so the slot must outlive the animation events and the clicks
  // that reach it.
  if (turretAnim) turretAnim->SetCallback([this](int v) { AnimEvent(v); });
  if (lockUI) lockUI->clickEvent = [this] { ClickEvent(); };
}

void TurretCacheView::SetLockSign(bool show) {
  if (lockUI) lockUI->gameObject()->SetActive(show);
}

void TurretCacheView::SetData(Varnel::ParkInfo* info) {
  turretInfo = info;
  // A slot without park info counts as open for good. The result is also kept in defaultState,
  // which Recycle returns to.
  m_State = (!info || info->IsActive) ? TurretState::Forever : TurretState::Lock;
  SetLockSign(m_State != TurretState::Forever);
  defaultState = m_State;
}

void TurretCacheView::Recycle() {
  BasketView = nullptr;
  targetZumaView.Reset();
  // The model's park of the last level is gone by now; the state change must not reach it.
  turretInfo = nullptr;
  // Back to the level's start without a show: a tear-down plays no unlock burst.
  m_State = defaultState;
  SetLockSign(m_State != TurretState::Forever);
  if (unlockPs) unlockPs->Stop(true);
  for (BulletProxy* b : inFlyBulletProxy) b->Recycle();
  inFlyBulletProxy.clear();
  RemBulletCount = 0;
  // Makes a hide still pending from Destory out of date, so it cannot switch off a turret shown
  // after this.
  ++showSerial_;
  HideSymbol();
  if (TurretGo) TurretGo->SetActive(false);
  if (warningTr) warningTr->gameObject()->SetActive(false);
}

void TurretCacheView::ClickEvent() {
  const int parkIndex = turretInfo ? turretInfo->ParkIndex : -1;
  if (LockSignHook) {
    LockSignHook(parkIndex);
  } else {
    dg::Log::Message("ADRewardsWindow.OpenWindow(false, UnlockTurret, " + std::to_string(parkIndex) + ")");
  }
}

void TurretCacheView::ShowWarning(bool show) {
  if (warningTr) warningTr->gameObject()->SetActive(show);
}

bool TurretCacheView::AddBasket(::BasketView* basket, std::vector<::BasketView*>& flyList) {
  // After RemoveTurret has cleared BasketView the turret object stays active while it shrinks, so
  // the activeSelf test keeps a new basket out until it is hidden.
  if (!IsUnlock() || BasketView || (TurretGo && TurretGo->activeSelf())) return false;
  // Set before the flight starts, so CanUse already reports the slot as taken while the basket is
  // under way.
  BasketView = basket;
  basket->SetCache(this, Trans, flyList);
  return true;
}

void TurretCacheView::RemoveTurret() {
  const Varnel::BusInfo* car = BasketView ? BasketView->basketInfo : nullptr;
  // The basket is let go first, so that a waiting lock can take hold.
  BasketView = nullptr;
  if (m_State == TurretState::WaitLock) {
    Unlock(TurretState::Lock);
  } else {
    m_State = TurretState::Forever;
  }
  // Only this turret's car leaves the park; after the last shot the model has freed it already.
  if (turretInfo && turretInfo->CarInfo == car) turretInfo->CarInfo = nullptr;
  cacheProxy->RefreshLastTurretWarning();
}

void TurretCacheView::Unlock(TurretState state) {
  // Asking for the current state does nothing: no burst plays and the park info is not unlocked
  // twice.
  if (state == m_State) return;
  switch (state) {
    case TurretState::Lock:
      // With a basket present the lock is only noted as WaitLock. RemoveTurret clears BasketView
      // and asks for Lock again, which then takes the other branch.
      if (BasketView) {
        m_State = TurretState::WaitLock;
      } else {
        m_State = TurretState::Lock;
        SetLockSign(true);
      }
      return;
    case TurretState::Temporary:
      m_State = state;
      if (unlockPs) unlockPs->Play();
      SetLockSign(false);
      return;
    case TurretState::Forever:
      m_State = state;
      if (unlockPs) unlockPs->Play();
      SetLockSign(false);
      // Only a Forever unlock is passed on to the park info; a Temporary one stays in this view.
      if (turretInfo) turretInfo->Unlock();
      cacheProxy->RefreshLastTurretWarning();
      return;
    default: m_State = state; return;
  }
}

// Alert counts as unlocked although the slot is occupied, so CanUse is the test for a free slot.
// WaitLock passes neither.
bool TurretCacheView::IsUnlock() const {
  return m_State == TurretState::Temporary || m_State == TurretState::Forever || m_State == TurretState::Alert;
}

bool TurretCacheView::CanUse() const {
  return !BasketView && (m_State == TurretState::Forever || m_State == TurretState::Temporary);
}

void TurretCacheView::RefreshCount() {
  if (txtCount) txtCount->SetText(std::to_string(RemBulletCount));
}

void TurretCacheView::ShowSymbol(::ColorType color) {
  if (!symbols_) return;
  // The old symbol goes back to the pool first, so neither a new colour nor a setting switched off
  // leaves one behind.
  HideSymbol();
  if (!SettingsMgr::Instance().ColorBlindSymbols()) return;
  const std::string name = "symbol_" + std::string(BattleLayout::ColorName(color));
  if (dg::GameObject* go = ObjectPool::Instance().Get("Model/Symbol", name, symbols_, true)) symbol_ = go;
}

void TurretCacheView::RefreshSymbol() {
  if (!SettingsMgr::Instance().ColorBlindSymbols()) HideSymbol();
  else if (TurretGo && TurretGo->activeSelf() && !symbol_.Get()) ShowSymbol(ColorType);
}

void TurretCacheView::HideSymbol() {
  if (dg::GameObject* go = symbol_.Get()) ObjectPool::Instance().Recycle(go, true);
  symbol_.Reset();
}

void TurretCacheView::AddBullet(::ColorType color, int count) {
  RemBulletCount = count;
  ColorType = color;
  RefreshCount();
  const int ci = static_cast<int>(color);
  const auto& bases = cacheProxy->turretBaseMeshList;
  const auto& heads = cacheProxy->turretMeshList;
  // The colour's number is the index, so with eight materials 0 to 7 apply and a number outside
  // the list leaves the look unchanged.
  if (baseMF && ci >= 0 && ci < static_cast<int>(bases.size())) baseMF->material = bases[static_cast<size_t>(ci)];
  if (turretMF && ci >= 0 && ci < static_cast<int>(heads.size())) turretMF->material = heads[static_cast<size_t>(ci)];
  ShowSymbol(color);
  if (TurretGo && !TurretGo->activeSelf()) {
    ++showSerial_;
    TurretGo->SetActive(true);
    if (turretAnim) turretAnim->Rebind();
    // A short pop so the landing reads.
    TurretTrans->SetLocalScale({0.6f, 0.6f, 0.6f});
    dg::Tweens::Scale(TurretTrans, 1.0f, 0.25f).SetEase(dg::Ease::OutBack);
  }
  dg::Weak<dg::GameObject> turret(TurretGo);
  // The shoot speed is set in a deferred call, after the Rebind above; the weak pointer drops the
  // call if the turret object is gone by then.
  ToolMgr::DelayCallBack(
      [this, turret] {
        if (!turret.Get() || !turretAnim) return;
        turretAnim->SetFloat("ShootSpeed", Varnel::DifficultyMode::Instance()->TurretShootSpeed);
      },
      0);
  m_State = TurretState::Alert;
}

void TurretCacheView::AnimEvent(int value) {
  if (value == 0) {
    // The turret ends one aim event after its last bullet: a shot takes the count from 1 to 0, and
    // the next value 0 lands here.
    if (RemBulletCount == 0) {
      Destory();
      return;
    }
    if (atkRangePs) atkRangePs->gameObject()->SetActive(LevelMgr::InUseAtkRangeProp);
    // A target from an earlier aim is kept until a shot lets it go, so repeated aim events do not
    // ask for a second ball.
    if (!targetZumaView.Get()) {
      ZumaBallView* target = cacheProxy->GetZumaTarget(ColorType);
      // Without a ball of its colour the turret keeps its bullets and tries again at the next
      // value 0.
      if (!target) return;
      targetZumaView = target;
    }
    targetZumaView->SetTurret();
    if (turretAnim) turretAnim->SetTrigger("shoot");
  } else if (value == 1) {
    ZumaBallView* target = targetZumaView.Get();
    if (!target) {
      dg::Log::Error("炮台目标为空 " + (TurretGo ? TurretGo->name() : std::string("Turret")));
      return;
    }
    const bool fired = ShootTarget(target);
    targetZumaView.Reset();
    // A seat is filled by a bullet that flies, not by a shot that found no ball.
    if (fired && BasketView && BasketView->basketInfo)
      Varnel::LevelMgr::Instance()->BulletShoot(*BasketView->basketInfo);
  }
}

void TurretCacheView::Destory() {
  // A lock asked for while firing keeps the turret standing until it is done, so it goes too.
  const bool firing = m_State == TurretState::Alert || (m_State == TurretState::WaitLock && BasketView);
  // An idle slot is left alone, so ClearTurret can call this on the whole row. A second call also
  // stops here, as RemoveTurret has moved the state on.
  if (!firing) return;
  RemBulletCount = 0;
  if (turretAnim) turretAnim->SetTrigger("destory");
  // The hide below acts only if this number is still current: if it holds 5 and a Recycle has
  // since made showSerial_ 6, it does nothing.
  const int serial = ++showSerial_;
  if (TurretTrans) dg::Tweens::Scale(TurretTrans, 0.2f, 0.5f).SetEase(dg::Ease::InBack);
  dg::Weak<dg::GameObject> turret(TurretGo);
  ToolMgr::DelayCallBack(
      [this, turret, serial] {
        if (!turret.Get() || serial != showSerial_) return;
        TurretGo->SetActive(false);
        TurretTrans->SetLocalScale({1, 1, 1});
        HideSymbol();
        if (atkRangePs) atkRangePs->gameObject()->SetActive(false);
      },
      0.5f);
  // Runs at once rather than after the hide, so the slot's state is settled while the turret is
  // still shrinking.
  RemoveTurret();
}

bool TurretCacheView::ShootTarget(ZumaBallView* ball) {
  // A ball whose chain was taken down between aiming and firing has no body to aim at.
  if (!ball->transform()) return false;
  const std::string name = "bullet_" + std::string(BattleLayout::ColorName(ColorType));
  dg::GameObject* go = ObjectPool::Instance().Get("Model/Bullet", name, ObjectPool::Instance().PoolTrans(), false);
  if (!go) {
    // No bullet, no shot: the ball is free for the next aim.
    if (ball->ballInfo) ball->ballInfo->IsBulletTarget = false;
    return false;
  }
  RemBulletCount -= 1;
  RefreshCount();
  SoundMgr::Play(SoundNames::Fire);
  const dg::Vector3 target = ball->transform()->position();
  if (turretMF) {
    dg::Transform* head = turretMF->transform()->parent();
    dg::Vector3 flat = target;
    // The head turns level, since the target takes the head's own height: from height 2, a ball at
    // (3, 0, 5) is looked at as (3, 2, 5).
    flat.y = head->position().y;
    head->LookAt(flat);
  }
  auto* bullet = go->GetComponent<BulletProxy>();
  // A pooled bullet may still carry the component from an earlier flight.
  if (!bullet) bullet = go->AddComponent<BulletProxy>();
  go->transform()->SetPosition(bulletPoint ? bulletPoint->position() : Trans->position());
  go->transform()->LookAt(target);
  // Listed while it flies, so that Recycle can take it back if the level is torn down before it
  // lands.
  inFlyBulletProxy.push_back(bullet);
  if (shootPs) shootPs->Play();
  if (turretMF) {
    // The previous punch is stopped and the scale reset, or quick shots would start from a
    // half-punched size.
    dg::Tweens::Kill(turretMF->transform());
    turretMF->transform()->SetLocalScale({1, 1, 1});
    dg::Tweens::PunchScale(turretMF->transform(), {0.15f, 0.15f, -0.25f}, 0.2f, 6, 0.5f);
  }
  // The ball may vanish before the bullet lands; the landing then skips Hit but still delists and
  // recycles the bullet.
  dg::Weak<ZumaBallView> aim(ball);
  bullet->MoveWorldToTarget(
      ball->transform(),
      [this, bullet, aim] {
        inFlyBulletProxy.erase(std::remove(inFlyBulletProxy.begin(), inFlyBulletProxy.end(), bullet),
                               inFlyBulletProxy.end());
        if (ZumaBallView* b = aim.Get()) b->Hit();
        bullet->Recycle();
      },
      dg::Ease::Linear);
  return true;
}
