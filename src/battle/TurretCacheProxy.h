// The turret row on the battle root's "TurretProxy": its slots, the baskets in flight to them,
// and the rules for taking a basket, unlocking slots and warning about the last free one.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "battle/TurretState.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "levelmodel/map/ColorType.h"

class BasketView;
class CastleView;
class TurretCacheView;
class ZumaBallView;

class TurretCacheProxy : public dg::Component {
  DG_COMPONENT(TurretCacheProxy)
 public:
  TurretCacheProxy();
  TurretCacheProxy(const TurretCacheProxy& o);
  ~TurretCacheProxy() override;

  CastleView* castleView = nullptr;
  // Base and head looks per colour, indexed by the colour's number.
  std::vector<dg::Material> turretBaseMeshList;
  std::vector<dg::Material> turretMeshList;
  std::vector<std::unique_ptr<TurretCacheView>> cacheList;
  std::vector<BasketView*> flyBoxList;

  void Init(CastleView* view);
  void SetData();
  void Recycle();
  void AddBasket(BasketView* basket);
  bool HasUnlockFull() const;
  void UnLockNewBasketCache(TurretState state, int turretPoint);
  ZumaBallView* GetZumaTarget(ColorType color);
  std::vector<std::pair<int, ColorType>> GetCurProductTypeList() const;
  void ClearTurret();
  void RefreshLastTurretWarning();

  // "base" and "head": arrays of eight materials ({"color": ...}), blue to yellow.
  void ReadProperties(const nlohmann::json& j) override;
};
