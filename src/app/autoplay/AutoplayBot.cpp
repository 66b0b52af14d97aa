#include "app/autoplay/AutoplayBot.h"

#include <algorithm>
#include <string_view>

#include "battle/BasketView.h"
#include "battle/BattleLayout.h"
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
#include "progression/level/LevelMgr.h"

namespace {
constexpr int kColors = 8;
// Balls this near the head weigh more: they are the ones that bite.
constexpr int kFrontBalls = 12;


bool TagIs(const dg::GameObject* go, std::string_view word) {
  return go && go->tag().find(word) != std::string::npos;
}
}  // namespace

bool AutoplayBot::WayIsClear(const BasketView& basket) {
  if (!basket.BoxTr) return false;
  dg::Vector3 origins[3], dir;
  basket.ExitRays(origins, dir);
  for (const dg::Vector3& o : origins) {
    dg::RaycastHit hit;
    if (!dg::Physics::Raycast(o, dir, BattleLayout::kRayLength, basket.BasketLayer, hit, dg::TriggerQuery::Ignore)) continue;
    const dg::GameObject* go = hit.collider ? hit.collider->gameObject() : nullptr;
    if (TagIs(go, "Box") || TagIs(go, "Park")) return false;
  }
  return true;
}

void AutoplayBot::Tap(const BasketView& basket) {
  dg::Camera* cam = CameraCtrl::Instance()->castle_camera;
  if (!cam) return;
  auto& engine = dg::Engine::Current();
  const dg::Vector2 screen = engine.Service<dg::UiSystem>().screenSize();
  const dg::Vector3 top = basket.BoxTr->position() + basket.BoxTr->up() * 1.1f;
  const dg::Vector3 p = cam->WorldToScreenPoint(top, screen);
  auto& input = engine.Service<dg::InputSystem>();
  input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, {p.x, p.y}});
  input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, {p.x, p.y}});
}

bool AutoplayBot::Think(int64_t frame) {
  if (frame - lastTapFrame_ < kTapGap) return false;
  if (BattleMgr::Instance().state != BattleState::Game || LevelMgr::IsOver || !LevelMgr::DragonCanMove) return false;
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  if (!view || !view->ItemGo || !view->turretCacheProxy || !view->zumaCtrl) return false;
  auto& engine = dg::Engine::Current();
  // A screen that covers the board (loading, a window) takes the tap first: wait for it.
  const dg::Vector2 centre = engine.Service<dg::UiSystem>().screenSize() * 0.5f;
  if (engine.Service<dg::InputSystem>().IsPointerOverUI(centre)) return false;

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
  if (freeSlots == 0) return false;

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
  view->ItemGo->GetComponentsInChildren(baskets_);
  BasketView* best = nullptr;
  float bestScore = -1e9f;
  for (BasketView* b : baskets_) {
    if (!b->IsEnable || b->HasUse() || !b->BodyGo || !b->BodyGo->activeInHierarchy()) continue;
    const int c = static_cast<int>(b->ColorType);
    if (c < 0 || c >= kColors || !WayIsClear(*b)) continue;
    const float seats = static_cast<float>(static_cast<int>(b->ScaleType));
    // Colours the road wants first; among them the basket whose bullets the road can use.
    float score = need[static_cast<size_t>(c)] * 10.0f - std::max(0.0f, seats - need[static_cast<size_t>(c)]);
    // A later attempt leans the other way on sizes.
    if (attempt_ % 2 == 0) score += seats * 0.5f;
    if (score > bestScore) {
      bestScore = score;
      best = b;
    }
  }
  if (!best) return false;
  // Keep a slot in hand for a colour the road will want, unless this basket is wanted now.
  const int reserve = attempt_ >= 3 ? 0 : 1;
  if (need[static_cast<size_t>(static_cast<int>(best->ColorType))] <= 0 && freeSlots <= reserve) return false;
  Tap(*best);
  lastTapFrame_ = frame;
  return true;
}
