// Builds and tears down the pile's baskets, parks and conveyor.
#include "battle/BasketLayer.h"

#include <string>

#include "battle/BasketParkView.h"
#include "battle/BasketTransportView.h"
#include "battle/BasketView.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"
#include "levelmodel/map/BattleLayout.h"
#include "levelmodel/model/BusInfo.h"
#include "progression/level/LevelMgr.h"

namespace {
// A pooled object of the template, under `parent`, with its view component found (or added)
// and initialised.
template <class View>
View* TakeView(std::string_view folder, std::string_view name, dg::Transform* parent) {
  dg::GameObject* go = ObjectPool::Instance().Get(folder, name, parent, true);
  if (!go) return nullptr;
  auto* view = go->GetComponent<View>();
  // A pooled object that has served before still carries its component, so one is added only the
  // first time. Init runs on each take, and the views guard it with their own flag.
  if (!view) view = go->AddComponent<View>();
  view->Init();
  return view;
}
}  // namespace

BasketLayer::BasketLayer(dg::GameObject* layerObject, BasketPile* pile, dg::Transform* parent)
    : ItemGo(layerObject), Trans(layerObject->transform()), basketPile(pile) {
  Trans->SetParent(parent, false);
  ItemGo->SetActive(true);
}

// Baskets and parks are matched to the model by position in the list: record i gets car or park i,
// so the layout and LevelMgr must hold them in the same order. The lists are appended to, so
// Recycle has to come before the next build.
void BasketLayer::SetBoxRow(int layerIndex, const std::vector<BasketArrangeData>& baskets,
                            const std::vector<BaseArrangeData>& parks, const std::optional<BaseArrangeData>& conveyor) {
  ItemGo->SetActive(true);
  LayerIndex = layerIndex;
  // The height grows by LayerOffset per layer: layer 0 sits at y 0, layer 2 would sit at y 2.
  Trans->SetLocalPosition({0, static_cast<float>(LayerIndex) * LayerOffset, 0});
  auto& lm = LevelMgr::Instance();
  for (size_t i = 0; i < baskets.size(); ++i) SetBasketView(baskets[i], lm.GetCarInfo(static_cast<int>(i)));
  for (size_t i = 0; i < parks.size(); ++i) SetParkView(parks[i], lm.GetCarParkInfo(static_cast<int>(i)));
  if (conveyor) SetConveyorView(*conveyor, lm.GetTransprotInfo());
  Trans->SetAsLastSibling();
}

// The template's name is built from the colour, so the Model/Box folder needs a box_ template for
// each colour a level uses. Null comes back when the pool has none to give, and callers must check
// for it.
BasketView* BasketLayer::TakeBasket(ColorType color, dg::Transform* parent) {
  return TakeView<BasketView>("Model/Box", "box_" + std::string(BattleLayout::ColorName(color)), parent);
}

// Position zero and scale one put the basket exactly at the origin of the parent it is taken
// under; only turn, size and colour differ from car to car.
BasketArrangeData BasketLayer::RecordForCar(const Varnel::BusInfo& car, float rotationY) {
  BasketArrangeData record;
  record.Pos = {0, 0, 0};
  record.Scale = {1, 1, 1};
  record.RotationY = rotationY;
  record.ScaleType = BasketParkView::GetScaleWithCarSize(car.Size);
  // The model's colours and the battle's are the same numbers.
  record.ColorType = static_cast<ColorType>(static_cast<int>(car.color));
  return record;
}

void BasketLayer::PlaceHolder(dg::Transform* holder, const BaseArrangeData& data, dg::Transform* board) {
  // The holder is turned first and the board after it. The board is a child, so turning the holder
  // later would swing it away from its fixed facing.
  holder->SetLocalPosition(data.Pos);
  holder->SetLocalEulerAngles({0, data.RotationY, 0});
  // The count reads the same way whichever way its owner faces.
  if (board) board->SetEulerAngles(BattleLayout::kBoardFacingEuler);
}

void BasketLayer::SetBasketView(const BasketArrangeData& data, Varnel::BusInfo* car) {
  BasketView* view = TakeBasket(data.ColorType, Trans);
  if (!view) return;
  view->SetData(this, data, car);
  basketList.push_back(view);
}

void BasketLayer::SetParkView(const BaseArrangeData& data, Varnel::CarParkItemInfo* queue) {
  auto* park = TakeView<BasketParkView>("Model", "BoxEnter", Trans);
  if (!park) return;
  park->SetData(this, data, queue);
  basketParkList.push_back(park);
}

void BasketLayer::SetConveyorView(const BaseArrangeData& data, Varnel::TransportInfo* queue) {
  auto* conveyor = TakeView<BasketTransportView>("Model", "conveyor", Trans);
  if (!conveyor) return;
  conveyor->SetData(this, data, queue);
  transportView = conveyor;
}

// basketList holds just the baskets placed with the layer. Those put out by a park or the conveyor
// are in that view's own lists and go back through its Recycle, so no basket is returned twice.
void BasketLayer::Recycle() {
  for (BasketView* b : basketList) b->Recycle();
  basketList.clear();
  for (BasketParkView* p : basketParkList) p->Recycle();
  basketParkList.clear();
  if (transportView) transportView->Recycle();
  transportView = nullptr;
  // The layer's own object is not pooled. It is hidden here and shown again by SetBoxRow.
  ItemGo->SetActive(false);
}

bool BasketLayer::HasCanUseBasket() const {
  for (const BasketView* b : basketList)
    if (!b->HasUse()) return true;
  return false;
}

// Takes the first basket in layout order whose GetCanMoveNum is not 0; baskets of parks and the
// conveyor are not searched.
BasketView* BasketLayer::GetCanOutBasket() const {
  for (BasketView* b : basketList)
    if (b->GetCanMoveNum() != 0) return b;
  return nullptr;
}
