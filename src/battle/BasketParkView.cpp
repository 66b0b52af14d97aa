// Puts a park's baskets out one at a time as its exit area empties.
#include "battle/BasketParkView.h"

#include <algorithm>
#include <string>

#include "battle/BasketLayer.h"
#include "battle/BasketView.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "levelmodel/model/CarParkItemInfo.h"

// Finds the template's children once; they stay with the pooled object, so later takes return at
// the flag. A missing start or end falls back to the park's own transform, which lets OutBasket
// use both without a check.
void BasketParkView::Init() {
  if (inited_) return;
  inited_ = true;
  boardTr = transform()->Find("Board");
  if (dg::Transform* num = transform()->Find("Board/NumBG/num"))
    txtBasketCount = num->gameObject()->GetComponent<dg::TextMesh>();
  basketStart = transform()->Find("BasketStart");
  basketEnd = transform()->Find("BasketEnd");
  if (!basketStart) basketStart = transform();
  if (!basketEnd) basketEnd = transform();
}

// Puts no basket out itself; it only resets the counts. A park without a queue counts 0, so
// RemoveForwardBasket never asks it for a basket.
void BasketParkView::SetData(BasketLayer* layer, const BaseArrangeData& data, Varnel::CarParkItemInfo* queue) {
  basketLayer = layer;
  PasketData = data;
  basketParkInfo = queue;
  BasketLayer::PlaceHolder(transform(), data, boardTr);
  basketCount = queue ? queue->GetCarCount() : 0;
  outCount = 0;
  RefreshBasketCount();
}

void BasketParkView::RefreshBasketCount() {
  // Shows the baskets still waiting: 5 in the queue with 2 out reads 3.
  if (txtBasketCount) txtBasketCount->SetText(std::to_string(basketCount - outCount));
}

void BasketParkView::AddForwardBasket(BasketView* b) {
  if (std::find(forwardBasketList.begin(), forwardBasketList.end(), b) == forwardBasketList.end())
    forwardBasketList.push_back(b);
}

// With two baskets in front, the first removal only shortens the list and the second, which
// empties it, brings the next basket out.
void BasketParkView::RemoveForwardBasket(BasketView* b) {
  forwardBasketList.erase(std::remove(forwardBasketList.begin(), forwardBasketList.end(), b), forwardBasketList.end());
  if (forwardBasketList.empty() && outCount < basketCount) OutBasket();
}

ScaleType BasketParkView::GetScaleWithCarSize(Varnel::BusSize size) {
  switch (size) {
    case Varnel::BusSize::Little: return ScaleType::Small;
    case Varnel::BusSize::Middle: return ScaleType::Medium;
    default: return ScaleType::Large;
  }
}

// outCount is both the number gone and the index of the next car, so it rises only once a basket
// is really out; a failed take leaves the same car next. With 3 cars and outCount 1, car 1 comes
// out and the board then reads 1.
void BasketParkView::OutBasket() {
  if (!basketParkInfo) return;
  Varnel::BusInfo* car = basketParkInfo->GetCarInfo(outCount);
  if (!car) return;
  const BasketArrangeData record = BasketLayer::RecordForCar(*car, 0);
  BasketView* b = BasketLayer::TakeBasket(record.ColorType, basketStart);
  if (!b) return;
  b->SetDateOutPark(basketLayer, record, car, basketEnd->position());
  outBasketList.push_back(b);
  ++outCount;
  RefreshBasketCount();
}

void BasketParkView::Recycle() {
  outCount = 0;
  forwardBasketList.clear();
  // Only the baskets this park put out are given back. Those in forwardBasketList may belong to
  // the layer, so they are just forgotten.
  for (BasketView* b : outBasketList) b->Recycle();
  outBasketList.clear();
  ObjectPool::Instance().Recycle(gameObject(), true);
}
