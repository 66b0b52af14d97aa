// A glance at the board and a tap, at a casual player's pace.
#include "app/autoplay/PolicyPlayer.h"

#include <algorithm>

#include "app/autoplay/AutoplayBot.h"
#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "dragon/PathProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "dragon/ZumaDragonView.h"
#include "engine/scene/GameObject.h"

// Plays by waiting a random gap, looking at the board and tapping one basket. Think gathers the
// free slots, road colours and reachable baskets into glance_, has ChooseBasket pick an index, and
// taps the point stored under that index in points_. The gaps and the choices draw from the same
// generator, so an extra or missing draw changes the rest of a seeded game.
PolicyPlayer::PolicyPlayer(PlayerPolicy policy, uint32_t seed) : policy_(policy), rng_(seed) {}

void PolicyPlayer::ResetLevel() { waiting_ = true; }

bool PolicyPlayer::Think(int64_t frame) {
  // The gap counts from the first Think after a tap or reset: at frame 100 with a gap of 60, the
  // next tap can come at frame 160.
  if (waiting_) {
    nextFrame_ = frame + std::uniform_int_distribution<int>(kMinGap, kMaxGap)(rng_);
    waiting_ = false;
  }
  // Once the moment has come, nextFrame_ stays as it is, so a closed board is tried again on the
  // next call without a new draw.
  if (frame < nextFrame_ || !AutoplayBot::BoardIsOpen()) return false;
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  if (!view || !view->ItemGo || !view->turretCacheProxy || !view->zumaCtrl) return false;

  glance_.freeSlots = AutoplayBot::FreeSlots(*view);
  // The aimed box of an armed Eliminate flies to the chain and needs no slot.
  if (AutoplayBot::AimsEliminate()) glance_.freeSlots = std::max(glance_.freeSlots, 1);
  // With every slot taken there is nothing to tap for: look again a moment later.
  if (glance_.freeSlots == 0) return false;
  glance_.onRoad.fill(false);
  for (auto& dragon : view->zumaCtrl->dragonViews) {
    const float length = dragon->pathSpline ? dragon->pathSpline->totalLength : 0.0f;
    for (ZumaBallView* b : dragon->inUseZumaBalls) {
      const int c = static_cast<int>(b->colorType);
      // Balls at or past the end of their path do not count as on the road. Colours outside the
      // array are skipped before they are used as an index.
      if (!b->IsActive() || b->curDis >= length || c < 0 || c >= BoardGlance::kColors) continue;
      glance_.onRoad[static_cast<size_t>(c)] = true;
    }
  }
  baskets_.clear();
  (view->BasketPile ? view->BasketPile->gameObject() : view->ItemGo)->GetComponentsInChildren(baskets_);
  glance_.freeBasketColors.clear();
  points_.clear();
  for (BasketView* b : baskets_) {
    if (!b->IsEnable || b->HasUse() || !b->BodyGo || !b->BodyGo->activeInHierarchy()) continue;
    BasketView* blocker = nullptr;
    dg::Vector2 point;
    if (!AutoplayBot::WayIsClear(*b, &blocker) || !AutoplayBot::TapPoint(*b, point)) continue;
    // Colour and point are pushed together, after all the checks, so that one index fits both
    // lists.
    glance_.freeBasketColors.push_back(static_cast<int>(b->ColorType));
    points_.push_back(point);
  }
  const auto choice = ChooseBasket(policy_, glance_, rng_);
  if (!choice) return false;
  AutoplayBot::Tap(points_[*choice]);
  waiting_ = true;
  return true;
}
