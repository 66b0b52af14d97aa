// One turret slot: its lock state, the basket it takes, the turret that fires one bullet per
// seat at balls of its colour, and the warning when it is the last free slot.
#pragma once

#include <functional>
#include <vector>

#include "battle/TurretState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "levelmodel/map/ColorType.h"

namespace Varnel {
class ParkInfo;
}
namespace dg {
class AnimEventProxy;
class ClickEventProxy;
class GameObject;
class MeshRenderer;
class ParticleEffect;
class TextMesh;
class Transform;
}  // namespace dg

class BasketView;
class BulletProxy;
class TurretCacheProxy;
class ZumaBallView;

class TurretCacheView {
 public:
  TurretCacheView(dg::GameObject* slot, TurretCacheProxy* proxy);

  // Where a tapped lock sign goes: the screens set it to the rewards window for UnlockTurret
  // with the slot's park index (the battle may not know the windows).
  static inline std::function<void(int parkIndex)> LockSignHook;

  TurretCacheProxy* cacheProxy = nullptr;
  dg::GameObject* ItemGo = nullptr;
  dg::Transform* Trans = nullptr;
  TurretState defaultState = TurretState::Forever;
  TurretState m_State = TurretState::Forever;
  dg::ClickEventProxy* lockUI = nullptr;
  ::BasketView* BasketView = nullptr;
  dg::ParticleEffect* unlockPs = nullptr;
  dg::GameObject* TurretGo = nullptr;
  dg::Transform* TurretTrans = nullptr;
  dg::AnimEventProxy* turretAnim = nullptr;
  dg::Transform* bulletPoint = nullptr;
  dg::Transform* warningTr = nullptr;
  dg::ParticleEffect* shootPs = nullptr;
  dg::ParticleEffect* atkRangePs = nullptr;
  dg::TextMesh* txtCount = nullptr;
  std::vector<BulletProxy*> inFlyBulletProxy;
  dg::MeshRenderer* baseMF = nullptr;
  dg::MeshRenderer* turretMF = nullptr;
  int RemBulletCount = -1;
  Varnel::ParkInfo* turretInfo = nullptr;
  ::ColorType ColorType = ::ColorType::None;
  dg::Weak<ZumaBallView> targetZumaView;

  void SetData(Varnel::ParkInfo* info);
  void Recycle();
  void ClickEvent();
  void ShowWarning(bool show);
  bool AddBasket(::BasketView* basket, std::vector<::BasketView*>& flyList);
  void RemoveTurret();
  void Unlock(TurretState state);
  bool IsUnlock() const;
  bool CanUse() const;
  void AddBullet(::ColorType color, int count);
  void AnimEvent(int value);
  void Destory();
  // False when no bullet could fly (the ball has lost its body): nothing is spent then.
  bool ShootTarget(ZumaBallView* ball);
  // A shown turret follows the colour symbols setting.
  void RefreshSymbol();

 private:
  void SetLockSign(bool show);
  void ShowSymbol(::ColorType color);
  void HideSymbol();
  void RefreshCount();

  dg::Transform* symbols_ = nullptr;
  dg::Weak<dg::GameObject> symbol_;
  int showSerial_ = 0;  // tells a pending hide from a turret shown since
};
