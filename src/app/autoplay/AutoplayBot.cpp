// The bot's choice of basket: what the road wants, what the turrets hold, which way is clear.
#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "battle/BasketPile.h"
#include "battle/BasketTapPoints.h"
#include "battle/BasketView.h"
#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "dragon/PathProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "dragon/ZumaDragonView.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiSystem.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/DragonHold.h"
#include "levelmodel/map/BattleLayout.h"
#include "progression/level/LevelMgr.h"

namespace {
constexpr int kColors = 8;

// How a player plays differently on each try: slots kept in hand for wanted colours, how much
// freeing a wanted basket counts, and a taste for big baskets.
struct Style {
  int reserve;
  float unblockWeight;
  float seatBonus;
};
constexpr Style kStyles[] = {{1, 2, 0.5f}, {2, 4, 0.5f}, {2, 8, 0}, {2, 0, 0}};
// Balls this near the head weigh more: they are the ones that bite.
constexpr int kFrontBalls = 12;


bool TagIs(const dg::GameObject* go, std::string_view word) { return go && go->tag().find(word) != std::string::npos; }
}  // namespace

bool AutoplayBot::WayIsClear(const BasketView& basket, BasketView** blocker) {
  *blocker = nullptr;
  if (!basket.BoxTr) return false;
  dg::Vector3 origins[3], dir;
  basket.ExitRays(origins, dir);
  float nearest = 1e9f;
  bool clear = true;
  for (const dg::Vector3& o : origins) {
    dg::RaycastHit hit;
    if (!dg::Physics::Raycast(o, dir, BattleLayout::kRayLength, basket.BasketLayer, hit, dg::TriggerQuery::Ignore))
      continue;
    const dg::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!TagIs(go, "Box") && !TagIs(go, "Park")) continue;
    clear = false;
    // The basket in the way, as the player sees it: the nearest one.
    dg::Transform* parent = hit.collider->transform()->parent();
    BasketView* b = parent ? parent->gameObject()->GetComponent<BasketView>() : nullptr;
    if (b && hit.distance < nearest) {
      nearest = hit.distance;
      *blocker = b;
    }
  }
  return clear;
}

bool AutoplayBot::TapPoint(const BasketView& basket, dg::Vector2& point) {
  CameraCtrl* ctrl = CameraCtrl::Instance();
  dg::Camera* cam = ctrl ? ctrl->castle_camera : nullptr;
  if (!cam || !basket.BoxTr) return false;
  auto& engine = dg::Engine::Current();
  const dg::Vector2 screen = engine.Service<dg::UiSystem>().screenSize();
  // Where a finger presses the drawn box: its top, else its side facing the camera when a
  // screen control (the prop bar, a banner) covers the top; one hidden at both is left alone.
  // Think has laid the UI out for this look already.
  const auto& ui = engine.Service<dg::UiSystem>();
  const BasketTapPoints points = TapPointsOf(basket, cam->transform()->position());
  for (const dg::Vector3& p : {points.top, points.side}) {
    const dg::Vector3 s = cam->WorldToScreenPoint(p, screen);
    point = {s.x, s.y};
    if (!ui.IsPointerOverUIAsLaidOut(point)) return true;
  }
  return false;
}

void AutoplayBot::Tap(dg::Vector2 point) {
  auto& input = dg::Engine::Current().Service<dg::InputSystem>();
  input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, point});
  input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, point});
}

int AutoplayBot::FreeSlots(const CastleView& view) {
  int free = 0;
  if (!view.turretCacheProxy) return 0;
  for (const auto& slot : view.turretCacheProxy->cacheList)
    if (slot->CanUse() && !(slot->TurretGo && slot->TurretGo->activeSelf())) ++free;
  return free;
}

bool AutoplayBot::AimsEliminate() {
  const auto& holders = DragonHold::Instance().holders();
  return LevelMgr::InUseEliminateProp && holders.size() == 1 && holders[0] == DragonHold::kEliminate;
}

bool AutoplayBot::BoardIsOpen() {
  // The armed Eliminate holds the dragons until a box is tapped: the board waits for that tap.
  const bool moving = LevelMgr::DragonCanMove || AimsEliminate();
  if (BattleMgr::Instance().state != BattleState::Game || LevelMgr::IsOver || !moving) return false;
  auto& engine = dg::Engine::Current();
  // A screen that covers the board (loading, a window) takes the tap first: wait for it.
  const dg::Vector2 centre = engine.Service<dg::UiSystem>().screenSize() * 0.5f;
  return !engine.Service<dg::InputSystem>().IsPointerOverUI(centre);
}

bool AutoplayBot::Think(int64_t frame) {
  // A player looks a few times a second, not every frame.
  if (frame % kLookGap != 0) return false;
  const Style& style = kStyles[static_cast<size_t>(attempt_ - 1) % std::size(kStyles)];
  if (frame - lastTapFrame_ < kTapGap) return false;
  if (!BoardIsOpen()) return false;
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  if (!view || !view->ItemGo || !view->turretCacheProxy || !view->zumaCtrl) return false;
  // The aimed box flies to the chain, not to a slot.
  const bool aiming = AimsEliminate();

  // Free slots, and the bullets the turrets (and the baskets flying to them) still hold.
  int freeSlots = 0;
  std::array<float, kColors> supply{};
  for (const auto& slot : view->turretCacheProxy->cacheList) {
    if (slot->CanUse() && !(slot->TurretGo && slot->TurretGo->activeSelf())) ++freeSlots;
    if (!slot->BasketView) continue;
    const int c = static_cast<int>(slot->BasketView->ColorType);
    if (c < 0 || c >= kColors) continue;
    const bool firing = slot->RemBulletCount > 0 && slot->ColorType == slot->BasketView->ColorType;
    supply[static_cast<size_t>(c)] += firing ? static_cast<float>(slot->RemBulletCount)
                                             : static_cast<float>(static_cast<int>(slot->BasketView->ScaleType));
  }
  if (freeSlots == 0 && !aiming) return false;

  // What the road shows: the balls on the visible path, the front ones counting more.
  std::array<float, kColors> need{};
  for (auto& dragon : view->zumaCtrl->dragonViews) {
    const float length = dragon->pathSpline ? dragon->pathSpline->totalLength : 0.0f;
    int index = 0;
    for (ZumaBallView* b : dragon->inUseZumaBalls) {
      if (!b->IsActive() || b->curDis >= length) continue;
      const int c = static_cast<int>(b->colorType);
      ++index;
      if (c < 0 || c >= kColors || b->IsReserved()) continue;
      need[static_cast<size_t>(c)] += index <= kFrontBalls ? 2.0f : 1.0f;
    }
  }
  for (int c = 0; c < kColors; ++c) need[static_cast<size_t>(c)] -= supply[static_cast<size_t>(c)] * 1.5f;

  baskets_.clear();
  // The baskets of the pile the castle view keeps.
  (view->BasketPile ? view->BasketPile->gameObject() : view->ItemGo)->GetComponentsInChildren(baskets_);
  candidates_.clear();
  for (BasketView* b : baskets_) {
    if (!b->IsEnable || b->HasUse() || !b->BodyGo || !b->BodyGo->activeInHierarchy()) continue;
    const int c = static_cast<int>(b->ColorType);
    if (c < 0 || c >= kColors) continue;
    BasketView* blocker = nullptr;
    dg::Vector2 point;
    const bool clear = WayIsClear(*b, &blocker) && TapPoint(*b, point);
    candidates_.push_back({b, blocker, clear, 0.0f, point});
  }
  // A wanted basket that is stuck makes the basket in its way worth taking.
  for (const Candidate& k : candidates_) {
    const float want = need[static_cast<size_t>(static_cast<int>(k.basket->ColorType))];
    if (k.clear || !k.blocker || want <= 0 || style.unblockWeight <= 0) continue;
    for (Candidate& other : candidates_)
      if (other.basket == k.blocker) other.unblocks += want;
  }
  const Candidate* best = nullptr;
  float bestScore = -1e9f;
  for (const Candidate& k : candidates_) {
    if (!k.clear) continue;
    const float want = need[static_cast<size_t>(static_cast<int>(k.basket->ColorType))];
    const float seats = static_cast<float>(static_cast<int>(k.basket->ScaleType));
    // Colours the road wants first; among them the basket whose bullets the road can use.
    const float score = std::max(want, 0.0f) * 10.0f + k.unblocks * style.unblockWeight -
                        std::max(0.0f, seats - std::max(want, 0.0f)) + seats * style.seatBonus;
    if (score > bestScore) {
      bestScore = score;
      best = &k;
    }
  }
  if (!best) return false;
  // Slots kept in hand for colours the road will want: an unwanted basket only goes when
  // more are free.
  const float want = need[static_cast<size_t>(static_cast<int>(best->basket->ColorType))];
  if (!aiming && want <= 0 && best->unblocks <= 0 && freeSlots <= style.reserve) return false;
  Tap(best->point);
  lastTapFrame_ = frame;
  return true;
}
