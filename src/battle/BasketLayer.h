// The single layer of the pile: its baskets, parks and conveyor, built from the level data.
#pragma once

#include <optional>
#include <vector>

#include "levelmodel/map/BaseArrangeData.h"
#include "levelmodel/map/BasketArrangeData.h"

namespace Varnel {
class BusInfo;
class CarParkItemInfo;
class TransportInfo;
}  // namespace Varnel
namespace dg {
class GameObject;
class Transform;
}  // namespace dg

class BasketPile;
class BasketView;
class BasketParkView;
class BasketTransportView;

class BasketLayer {
 public:
  static constexpr float LayerOffset = 1.0f;

  BasketLayer(dg::GameObject* layerObject, BasketPile* pile, dg::Transform* parent);

  dg::GameObject* ItemGo = nullptr;
  dg::Transform* Trans = nullptr;
  BasketPile* basketPile = nullptr;
  int LayerIndex = 0;
  std::vector<BasketView*> basketList;
  std::vector<BasketParkView*> basketParkList;
  BasketTransportView* transportView = nullptr;

  void SetBoxRow(int layerIndex, const std::vector<BasketArrangeData>& baskets,
                 const std::vector<BaseArrangeData>& parks, const std::optional<BaseArrangeData>& conveyor);
  void SetBasketView(const BasketArrangeData& data, Varnel::BusInfo* car);
  void SetParkView(const BaseArrangeData& data, Varnel::CarParkItemInfo* queue);
  void SetConveyorView(const BaseArrangeData& data, Varnel::TransportInfo* queue);
  void Recycle();
  bool HasCanUseBasket() const;
  BasketView* GetCanOutBasket() const;

  // A basket of the colour's template from the pool, under `parent`, ready for SetData.
  static BasketView* TakeBasket(ColorType color, dg::Transform* parent);
  // The placement record of a park or conveyor basket, made on the spot from its car.
  static BasketArrangeData RecordForCar(const Varnel::BusInfo& car, float rotationY);
  // Places a park or the conveyor by its record; its count board faces the camera.
  static void PlaceHolder(dg::Transform* holder, const BaseArrangeData& data, dg::Transform* board);
};
