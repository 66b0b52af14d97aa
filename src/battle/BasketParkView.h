// A basket park: a queue of baskets behind an exit, putting the next one out whenever its
// exit area empties.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "levelmodel/map/BaseArrangeData.h"
#include "levelmodel/map/ScaleType.h"
#include "levelmodel/model/BusSize.h"

namespace Varnel {
class CarParkItemInfo;
}
namespace dg {
class TextMesh;
class Transform;
}  // namespace dg

class BasketLayer;
class BasketView;

class BasketParkView : public dg::Component {
  DG_COMPONENT(BasketParkView)
 public:
  BasketParkView() = default;
  // Takes over no state of its own from the source: the child references must be found in the
  // copy's own hierarchy by its own Init.
  BasketParkView(const BasketParkView& o) : dg::Component(o) {}

  BasketLayer* basketLayer = nullptr;
  // May be null, in which case the park stays empty.
  Varnel::CarParkItemInfo* basketParkInfo = nullptr;
  BaseArrangeData PasketData;
  int basketCount = 0;
  int outCount = 0;
  dg::Transform* boardTr = nullptr;
  dg::TextMesh* txtBasketCount = nullptr;
  dg::Transform* basketStart = nullptr;
  dg::Transform* basketEnd = nullptr;
  // Whatever baskets touch the exit area, whoever placed them; each is listed once.
  std::vector<BasketView*> forwardBasketList;
  // Baskets taken from the pool by OutBasket, kept so that Recycle can return them.
  std::vector<BasketView*> outBasketList;

  void Init();
  void SetData(BasketLayer* layer, const BaseArrangeData& data, Varnel::CarParkItemInfo* queue);
  void RefreshBasketCount();
  void AddForwardBasket(BasketView* b);
  void RemoveForwardBasket(BasketView* b);
  void OutBasket();
  static ScaleType GetScaleWithCarSize(Varnel::BusSize size);
  void Recycle();

 private:
  // Stays set through Recycle, because the found children remain valid on the pooled object.
  bool inited_ = false;
};
