// The battle scene: builds a level's battlefield from its level data, tears it down, switches
// between the menu scene and the battle, applies the battlefield side of the props and revives,
// and moves the chains once per frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/state/GameState.h"
#include "levelmodel/map/ColorType.h"
#include "progression/props/PropType.h"

namespace dg {
class GameObject;
class ParticleEffect;
class Transform;
}  // namespace dg

class BasketPile;
class BasketView;
class LevelInfo;
class TurretCacheProxy;
class ZumaBallCtrl;
class ZumaBallView;

class CastleView {
 public:
  CastleView();

  dg::GameObject* ItemGo = nullptr;
  dg::Transform* Trans = nullptr;
  LevelInfo* info = nullptr;
  dg::GameObject* mainG0 = nullptr;
  std::vector<dg::Transform*> dragonHeadList;
  ::BasketPile* BasketPile = nullptr;
  dg::GameObject* MapGo = nullptr;
  ZumaBallCtrl* zumaCtrl = nullptr;
  TurretCacheProxy* turretCacheProxy = nullptr;
  dg::ParticleEffect* slowDownPs = nullptr;
  float DragonMoveSpeed = 0;
  float speedMul = 1;
  // Why the current level could not be built (its files are damaged); nullopt once one is.
  std::optional<std::string> fault;
  // Told the level index and the problem when a level cannot be built (the screens show it).
  static inline std::function<void(int, const std::string&)> LevelFaultHook;

  void StartBattle(BattleState state);
  void RefreshLevel();
  // Tear-down: everything the level started goes, an armed Eliminate included.
  void ResetView();
  void InitView();
  void Relive();
  // Baskets, turrets and balls show or hide their colour symbols as the setting now says.
  void RefreshSymbols();
  void OnUpdate();
  void AddBasketToCache(BasketView* basket);
  void FlyBasketToZumaDragon(BasketView* basket);
  void UseProp(PropType propType, bool use, int turretPoint);
  bool HasCanUseBasket() const;
  bool HasUnlockFullTurret() const;
  ZumaBallView* GetZumaTarget(ColorType color);
  // Ends an armed (or flying) Eliminate without its strike: aim, tip, bar, hold and speed.
  void DisarmEliminate();

  // The background suffix of a level: ((lv / 3) mod 3) + 1.
  static int BackgroundIndex(int lv) { return (lv / 3) % 3 + 1; }
  // The boss factor on the chain speed.
  static float BossSpeedFactor(bool isBoss, int lv) { return !isBoss ? 1.0f : (lv < 10 ? 1.5f : 2.0f); }
};
