// Runs the conveyor's stream of baskets.
#include "battle/BasketTransportView.h"

#include <algorithm>
#include <string>

#include "battle/BasketLayer.h"
#include "battle/BasketParkView.h"
#include "battle/BasketView.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/pool/ObjectPool.h"
#include "levelmodel/model/TransportInfo.h"

void BasketTransportView::Init() {
  if (inited_) return;
  inited_ = true;
  if (dg::Transform* belt = transform()->Find("scale/conveyor")) {
    conveyorAnim = belt->gameObject()->GetComponent<dg::Animator>();
    if (dg::Transform* s = belt->Find("stripes")) {
      for (dg::Transform* c : s->children()) stripes_.push_back(c);
      // The span is the gap between the first two stripes times their number: 4 stripes 0.5 apart
      // give 2. This takes them to be evenly spaced with z rising in child order. A single stripe
      // gives 0, which turns scrolling off.
      stripeSpan_ = s->childCount() > 1 ? (s->GetChild(1)->localPosition().z - s->GetChild(0)->localPosition().z) *
                                              static_cast<float>(s->childCount())
                                        : 0;
    }
  }
  boardTr = transform()->Find("Board");
  if (dg::Transform* num = transform()->Find("Board/NumBG/num"))
    txtBasketCount = num->gameObject()->GetComponent<dg::TextMesh>();
  basketStart = transform()->Find("scale/BoxEnter/start");
  basketEnd = transform()->Find("scale/BoxExit/end");
  // The fallbacks let the movement code use both ends without null checks.
  if (!basketStart) basketStart = transform();
  if (!basketEnd) basketEnd = transform();
  delayTimer = TimerProxy(betweenTime, 0);
}

void BasketTransportView::SetData(BasketLayer* layer, const BaseArrangeData& data, Varnel::TransportInfo* queue) {
  basketLayer = layer;
  TransportData = data;
  basketTransportInfo = queue;
  BasketLayer::PlaceHolder(transform(), data, boardTr);
  basketCount = queue ? queue->GetCarCount() : 0;
  outCount = 0;
  RefreshBasketCount();
  // The time follows from the distance, so baskets keep one speed on a belt of any length: 10
  // units take 15.5 seconds.
  moveTime = kSecondsPerUnit * dg::Vector3::Distance(basketStart->position(), basketEnd->position());
}

// Unlike a park's board, this one drops only when a basket is taken off the belt, not when it is
// put on: 6 in the queue with 2 taken reads 4, however many are riding.
void BasketTransportView::RefreshBasketCount() {
  if (txtBasketCount) txtBasketCount->SetText(std::to_string(basketCount - static_cast<int>(outBasketList.size())));
}

void BasketTransportView::Update() {
  const float dt = dg::Engine::Current().clock().deltaTime();
  // While the belt stands the timer is not advanced either, so a pause does not use up the wait
  // for the next basket.
  if (beltSpeed_ == 0) return;
  ScrollBelt(dt);
  if (delayTimer.Update(dt)) StartMoving();
}

void BasketTransportView::ScrollBelt(float dt) {
  if (stripes_.empty() || stripeSpan_ <= 0 || moveTime <= 0) return;
  // The stripes run with the baskets, whose speed is fixed by kSecondsPerUnit.
  const float speed = 1.0f / kSecondsPerUnit;
  const float half = stripeSpan_ * 0.5f;
  for (dg::Transform* s : stripes_) {
    dg::Vector3 p = s->localPosition();
    p.z += speed * dt;
    // A stripe past the half span jumps back by the whole span and keeps its overshoot, so the
    // spacing holds: with a span of 2, z 1.02 becomes -0.98.
    if (p.z > half) p.z -= stripeSpan_;
    s->SetLocalPosition(p);
  }
}

void BasketTransportView::StartMoving() {
  BasketView* b = GetNextBasket();
  if (!b) return;
  b->transform()->SetParent(basketStart, false);
  b->transform()->SetLocalPosition({});
  // A basket on a further lap was hidden at the end of its last one, so it has to be shown again.
  b->gameObject()->SetActive(true);
  dg::Tween tw = dg::Tweens::Move(b->transform(), basketEnd->position(), moveTime).SetEase(dg::Ease::Linear);
  // A ride that begins while the belt stands must wait with it; StartMove sets it going along with
  // the others.
  if (beltSpeed_ == 0) tw.Pause();
  dg::Weak<BasketTransportView> self(this);
  dg::Weak<BasketView> basket(b);
  moveTweenList.push_back(tw);
  tw.OnComplete([self, basket, tw] {
    BasketTransportView* t = self.Get();
    BasketView* v = basket.Get();
    if (!t) return;
    if (v) {
      v->gameObject()->SetActive(false);
      // GetNextBasket searches from the back, so a finished basket goes to the front. If A ends
      // its lap and then B, the list begins B, A, and A is found first: they restart in the order
      // they arrived.
      auto it = std::find(t->basketList.begin(), t->basketList.end(), v);
      if (it != t->basketList.end()) {
        t->basketList.erase(it);
        t->basketList.insert(t->basketList.begin(), v);
      }
    }
    t->moveTweenList.erase(std::remove(t->moveTweenList.begin(), t->moveTweenList.end(), tw), t->moveTweenList.end());
  });
}

// New cars from the queue come first, in order. Once all are out, the hidden baskets are the ones
// that have finished a lap, and one of them is reused. Null means that all are still riding or a
// new one could not be made, and StartMoving then skips this turn.
BasketView* BasketTransportView::GetNextBasket() {
  if (outCount < basketCount && basketTransportInfo) {
    Varnel::BusInfo* car = basketTransportInfo->GetCarInfo(outCount);
    if (!car) return nullptr;
    const BasketArrangeData record = BasketLayer::RecordForCar(*car, TransportData.RotationY);
    BasketView* b = BasketLayer::TakeBasket(record.ColorType, basketStart);
    if (!b) return nullptr;
    b->SetData(basketLayer, record, car);
    // The link back lets a bump pause the belt and lets a basket that leaves sign off through
    // OutBasket.
    b->basketTransport = this;
    basketList.push_back(b);
    ++outCount;
    return b;
  }
  for (auto it = basketList.rbegin(); it != basketList.rend(); ++it)
    if (!(*it)->gameObject()->activeSelf()) return *it;
  return nullptr;
}

// Moves the basket from the riding list to the taken one, which lowers the board's count and keeps
// it out of further laps. Both lists are needed later, as Recycle returns the baskets of each.
void BasketTransportView::OutBasket(BasketView* b) {
  auto it = std::find(basketList.begin(), basketList.end(), b);
  if (it != basketList.end()) {
    basketList.erase(it);
    outBasketList.push_back(b);
    // Off the belt it rides no more, so the end of its lap cannot hide it mid-flight.
    dg::Tweens::Kill(b->transform());
    // The ride just killed is dropped with any other dead tween, so PauseMove and StartMove handle
    // live ones only.
    moveTweenList.erase(
        std::remove_if(moveTweenList.begin(), moveTweenList.end(), [](const dg::Tween& t) { return !t.IsActive(); }),
        moveTweenList.end());
  }
  RefreshBasketCount();
}

ScaleType BasketTransportView::GetScaleWithCarSize(Varnel::BusSize size) {
  return BasketParkView::GetScaleWithCarSize(size);
}

void BasketTransportView::SetBeltSpeed(float s) {
  beltSpeed_ = s;
  if (conveyorAnim) conveyorAnim->SetSpeed(s);
}

// Stops stripes, timer, animator and rides together; StartMove lets the rides go on from where
// they stood.
void BasketTransportView::PauseMove() {
  SetBeltSpeed(0);
  for (dg::Tween& t : moveTweenList) t.Pause();
}

void BasketTransportView::StartMove() {
  SetBeltSpeed(1);
  for (dg::Tween& t : moveTweenList) t.Play();
}

void BasketTransportView::Recycle() {
  // Rides end before their baskets go back, so none keeps moving a basket that is already in the
  // pool.
  for (dg::Tween& t : moveTweenList) t.Kill();
  moveTweenList.clear();
  outCount = 0;
  for (BasketView* b : outBasketList) b->Recycle();
  for (BasketView* b : basketList) b->Recycle();
  outBasketList.clear();
  basketList.clear();
  // A level can end in the middle of a bump with the belt paused, so the pooled conveyor is set
  // running again for its next use.
  SetBeltSpeed(1);
  delayTimer.Reset();
  ObjectPool::Instance().Recycle(gameObject(), true);
}
