// The pile component on the battle root's "BoxPile": its one layer, the two basket materials
// and the tutorial hand.
#pragma once

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

class BasketLayer;
class LevelData;
namespace dg {
class Transform;
}

class BasketPile : public dg::Component {
  DG_COMPONENT(BasketPile)
 public:
  BasketPile();
  BasketPile(const BasketPile& o);
  ~BasketPile() override;

  std::unique_ptr<BasketLayer> basketLayer;
  // Multiplied into the coloured parts of an enabled and of a pinned basket.
  dg::Material ActiveProductType;
  dg::Material UnActiveProductType;
  dg::Transform* handGuide = nullptr;
  dg::Transform* LayerParent = nullptr;

  void Init();
  void SetBasketPile(const LevelData& levelData);
  void Recycle();
  bool HasCanUseBasket() const;

  // "active" and "inactive": the two materials ({"color": ...}).
  void ReadProperties(const nlohmann::json& j) override;
};
