// Builds the pile of a level and places the tutorial hand on level 0.
#include "battle/BasketPile.h"

#include <nlohmann/json.hpp>

#include "battle/BasketLayer.h"
#include "battle/BasketView.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/util/ToolMgr.h"
#include "progression/data/LevelData.h"
#include "progression/level/LevelMgr.h"

// Only the materials are copied. The layer has a single owner and the transforms belong to the
// source's hierarchy, so the copy starts without them and its own Init fills them in.
BasketPile::BasketPile(const BasketPile& o)
    : dg::Component(o), ActiveProductType(o.ActiveProductType), UnActiveProductType(o.UnActiveProductType) {}

BasketPile::BasketPile() = default;
// Defined here, where BasketLayer is a complete type, as the unique_ptr needs in order to delete
// it.
BasketPile::~BasketPile() = default;

// A key that is absent leaves its material as it was.
void BasketPile::ReadProperties(const nlohmann::json& j) {
  if (j.contains("active")) ActiveProductType = dg::Material::FromJson(j.at("active"));
  if (j.contains("inactive")) UnActiveProductType = dg::Material::FromJson(j.at("inactive"));
}

// An existing basketLayer marks the work as done, so a second call neither builds another layer
// nor starts a second finger tween.
void BasketPile::Init() {
  if (basketLayer) return;
  LayerParent = transform()->Find("Pile");
  handGuide = transform()->Find("Hand");
  if (!LayerParent) LayerParent = transform();
  auto* go = dg::GameObject::Create("BasketLayer");
  basketLayer = std::make_unique<BasketLayer>(go, this, LayerParent);
  // The tutorial hand taps the air above its basket, over and over.
  if (dg::Transform* finger = handGuide ? handGuide->Find("finger") : nullptr) {
    const dg::Vector3 rest = finger->localPosition();
    dg::Tweens::LocalMove(finger, rest + dg::Vector3{0, -0.35f, 0.1f}, 0.45f)
        .SetEase(dg::Ease::InOutSine)
        .SetLoops(-1, dg::LoopType::Yoyo);
  }
}

// Init must have run, since the layer is used unchecked. Any earlier level has to be recycled
// first, because the layer appends to its lists.
void BasketPile::SetBasketPile(const LevelData& levelData) {
  const auto& map = levelData.LayerTypeData;
  basketLayer->SetBoxRow(0, map.BasketTypeList, map.ParkingDataList, map.ConveyerData);
  if (!handGuide) return;
  if (LevelMgr::Instance().levelInfo && LevelMgr::Instance().levelInfo->CurLevel() == 0) {
    handGuide->gameObject()->SetActive(true);
    // The callback runs later and the pile may be gone by then, so it holds a weak reference and
    // checks it.
    dg::Weak<BasketPile> self(this);
    // The baskets' trigger contacts settle in the frame's trigger pass, so the hand waits a frame.
    ToolMgr::DelayCallBack(
        [self] {
          BasketPile* pile = self.Get();
          if (!pile || !pile->basketLayer) return;
          // When no basket can leave, the hand stays where it is.
          if (BasketView* b = pile->basketLayer->GetCanOutBasket()) b->SetFingerGuide(pile->handGuide);
        },
        0);
  } else {
    handGuide->gameObject()->SetActive(false);
  }
}

// The layer object is kept for the next level; only its contents go back to the pool.
void BasketPile::Recycle() {
  if (basketLayer) basketLayer->Recycle();
}

bool BasketPile::HasCanUseBasket() const { return basketLayer && basketLayer->HasCanUseBasket(); }
