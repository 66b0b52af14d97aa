// The conveyor: carries its baskets from the entry to the exit one every betweenTime seconds
// and starts them again from the entry, lap after lap, until the player takes them.
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/util/TimerProxy.h"
#include "levelmodel/map/BaseArrangeData.h"
#include "levelmodel/map/ScaleType.h"
#include "levelmodel/model/BusSize.h"

namespace Varnel {
class TransportInfo;
}
namespace dg {
class Animator;
class TextMesh;
class Transform;
}  // namespace dg

class BasketLayer;
class BasketView;

class BasketTransportView : public dg::Component {
  DG_COMPONENT(BasketTransportView)
 public:
  // A basket crosses the belt at one unit per this many seconds.
  static constexpr float kSecondsPerUnit = 1.55f;

  BasketTransportView() = default;
  BasketTransportView(const BasketTransportView& o) : dg::Component(o), betweenTime(o.betweenTime) {}

  BasketLayer* basketLayer = nullptr;
  Varnel::TransportInfo* basketTransportInfo = nullptr;
  BaseArrangeData TransportData;
  int basketCount = 0;
  int outCount = 0;
  dg::Animator* conveyorAnim = nullptr;
  dg::Transform* boardTr = nullptr;
  dg::TextMesh* txtBasketCount = nullptr;
  dg::Transform* basketStart = nullptr;
  dg::Transform* basketEnd = nullptr;
  std::vector<BasketView*> outBasketList;
  std::vector<BasketView*> basketList;
  float moveTime = 0;
  TimerProxy delayTimer;
  std::vector<dg::Tween> moveTweenList;
  float betweenTime = 1.5f;

  void Init();
  void SetData(BasketLayer* layer, const BaseArrangeData& data, Varnel::TransportInfo* queue);
  void RefreshBasketCount();
  void OutBasket(BasketView* b);
  static ScaleType GetScaleWithCarSize(Varnel::BusSize size);
  void StartMoving();
  BasketView* GetNextBasket();
  void PauseMove();
  void StartMove();
  void Recycle();
  // The belt runs (1) or stands (0).
  float beltSpeed() const { return beltSpeed_; }

 protected:
  void Update() override;

 private:
  void SetBeltSpeed(float s);
  // Moves the belt's stripes so the belt is seen running.
  void ScrollBelt(float dt);

  bool inited_ = false;
  float beltSpeed_ = 1;
  std::vector<dg::Transform*> stripes_;
  float stripeSpan_ = 0;
};
