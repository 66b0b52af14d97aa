// One dragon's crawl: head and tail, balls added at the tail, speed, gaps, push-back and the bite.
#include "dragon/ZumaDragonView.h"

#include <algorithm>
#include <cmath>

#include "dragon/BoomPsProxy.h"
#include "dragon/DragonRandom.h"
#include "dragon/PathProxy.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "engine/anim/AnimEventProxy.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineMarker.h"
#include "engine/tween/Tweens.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "progression/level/LevelMgr.h"

namespace {
// Requests beyond one per passenger left that CheckBody may spend: while the model's quota
// catches up with its lists (at most one group, 10 seats, behind) a request brings nothing.
constexpr int kQuotaSlack = 10;
}  // namespace

// Drives a dragon by a single number, currentDistance, the tail's distance along the path, which
// shrinks as the dragon advances. SetData prepares the portal distances,
// RefreshZumaDragonHeadAndTail and RefreshZumaDragonBody build and place the ends, and
// SetBodyAndColor appends a ball at the tail for a passenger. MoveDragon then lowers
// currentDistance, and UpdateBodyParts carries the change from the tail side to the head.
// Destroyed balls leave through RemoveZumaBall, which relinks the chain and calls Finish when
// nothing is left. While InSort is set the chain stands still and removals wait.
ZumaDragonView::ZumaDragonView(dg::GameObject* item, ZumaBallCtrl* ctrl) : ZumaCtrl(ctrl), itemGO_(item) {
  if (!item) return;
  dg::Transform* t = item->transform();
  if (dg::Transform* s = t->Find("Spline")) {
    pathSpline = s->gameObject()->GetComponent<PathProxy>();
    if (!pathSpline) pathSpline = s->gameObject()->AddComponent<PathProxy>();
    pathSpline->Init();
  } else {
    dg::Log::Error("ZumaDragonView: no Spline under " + item->name());
  }
  roadTr_ = t->Find("Road");
  if (!roadTr_) roadTr_ = t;
  if (dg::Transform* p = t->Find("Portal")) {
    auto* marker = p->gameObject()->GetComponent<dg::SplineMarker>();
    if (marker && pathSpline && !marker->curve()) marker->Bind(pathSpline->spline());
    protalSplineF = marker;
  }
}

// The tween's callbacks capture this object, so it must not outlive the dragon.
ZumaDragonView::~ZumaDragonView() { resetTw_.Kill(); }

float ZumaDragonView::HeadDistance() const { return zumaHead ? zumaHead->curDis : currentDistance; }

void ZumaDragonView::SetData(bool isBoss) {
  isBossLv = isBoss;
  IsOver = false;
  // Starting as near makes the first move with the head beyond warningOffset send the message that
  // switches the warning off.
  IsNearEnd = true;
  curPropIndex = 0;
  isInit = false;
  const float length = pathSpline ? pathSpline->totalLength : 0.0f;
  splineLength = length;
  // Without a usable portal marker both distances equal the path length, so HandleInitialization
  // has no span to blend over and returns normalMoveSpeed.
  protalDis = length;
  if (dg::SplineMarker* marker = protalSplineF.Get()) {
    if (dg::SplineCurve* c = marker->curve()) {
      splineLength = c->LengthBetween(0, 1);
      protalDis = marker->StartDistance();
    }
  }
}

void ZumaDragonView::RefreshZumaDragonHeadAndTail() {
  // The head stands for the pair: while it exists neither end is built again, and Recycle clears
  // both.
  if (zumaHead) return;
  auto& pool = ObjectPool::Instance();
  dg::GameObject* head = pool.Get("Model/Dragon", isBossLv ? "BossHead" : "dragonHead", RoadTr(), false);
  zumaHead = std::make_unique<ZumaBallView>(head);
  zumaHead->zumaDragon = this;
  zumaHead->propType = PropType::None;
  zumaHead->IsMove = true;
  headAnim_ = head ? head->GetComponentInChildren<dg::AnimEventProxy>(true) : nullptr;
  jaw_ = head ? head->transform()->Find("model/jaw") : nullptr;
  if (dg::AnimEventProxy* anim = headAnim_.Get()) {
    anim->Rebind();
    anim->SetCallback([this](int value) { AnimEvent(value); });
  }
  dg::GameObject* tail = pool.Get("Model/Dragon", "dragontail", RoadTr(), false);
  zumaTail = std::make_unique<ZumaBallView>(tail);
  zumaTail->zumaDragon = this;
  zumaTail->propType = PropType::None;
  zumaTail->IsMove = true;
}

void ZumaDragonView::RefreshZumaDragonBody() {
  const float length = pathSpline ? pathSpline->totalLength : 0.0f;
  // Puts the tail far enough back for the balls to line up behind the path's end. With a length of
  // 40, a spacing of 0.8 and 5 balls the tail is at 44, the first ball settles at 40 and the head
  // at 39.2.
  currentDistance = length + distanceBetweenBalls * static_cast<float>(inUseZumaBalls.size());
  RefreshZumaList();
  if (zumaTail) zumaTail->SetPointOnPath(currentDistance);
  if (zumaHead) zumaHead->SetPointOnPath(currentDistance);
}

// Rebuilds the links from list order: index 0 is next to the head, the last ball next to the tail.
// An empty list links head and tail directly. It has to run after a removal, because OnUpdate
// follows these pointers and not the list.
void ZumaDragonView::RefreshZumaList() {
  const size_t n = inUseZumaBalls.size();
  ZumaBallView* head = zumaHead.get();
  ZumaBallView* tail = zumaTail.get();
  for (size_t i = 0; i < n; ++i) {
    ZumaBallView* pre = i == 0 ? head : inUseZumaBalls[i - 1];
    ZumaBallView* next = i + 1 == n ? tail : inUseZumaBalls[i + 1];
    inUseZumaBalls[i]->SetZumaBall(pathSpline, pre, next);
  }
  if (head) head->SetZumaBall(pathSpline, nullptr, n ? inUseZumaBalls[0] : tail);
  if (tail) tail->SetZumaBall(pathSpline, n ? inUseZumaBalls[n - 1] : head, nullptr);
}

void ZumaDragonView::SetBodyAndColor(Varnel::PersonInfo* info) {
  PropType prop = PropType::None;
  // Counts balls since the last prop; once propOffset is reached, this ball carries a random prop
  // and a new interval is drawn.
  if (++curPropIndex >= propOffset) {
    propOffset = DragonRandom::Range(60, 99);
    curPropIndex = 0;
    prop = randomPropList[static_cast<size_t>(DragonRandom::Range(0, static_cast<int>(randomPropList.size()) - 1))];
  }
  ZumaBallView* ball = CreateZumaBall(prop);
  const size_t n = inUseZumaBalls.size();
  // The new ball is already in the list, so it is at n - 1 and its neighbour at n - 2. From three
  // balls on, that neighbour has a ball in front of it and relinking the end is enough; shorter
  // chains touch the head and are relinked whole.
  if (n > 2) {
    ZumaBallView* last = inUseZumaBalls[n - 2];
    ball->SetZumaBall(pathSpline, last, zumaTail.get());
    last->SetZumaBall(pathSpline, inUseZumaBalls[n - 3], ball);
    if (zumaTail) zumaTail->preBallView = ball;
  } else {
    RefreshZumaList();
  }
  // The new ball takes the tail's place; the tail steps back one spacing.
  ball->curDis = zumaTail ? zumaTail->curDis : currentDistance;
  ball->SetBodyAndColor(info, zumaTail ? zumaTail->BallTR() : nullptr);
  if (ZumaCtrl) ZumaCtrl->AddActiveBody(ball);
  currentDistance += distanceBetweenBalls;
  if (zumaTail) zumaTail->SetPointOnPath(currentDistance);
}

ZumaBallView* ZumaDragonView::CreateZumaBall(PropType prop) {
  ZumaBallView* ball = ZumaCtrl ? ZumaCtrl->GetWaitUseBody() : nullptr;
  if (!ball && ZumaCtrl) ball = ZumaCtrl->NewBallView();
  ball->zumaDragon = this;
  ball->propType = prop;
  ball->IsMove = true;
  ball->isRetracting = false;
  ball->pathSpline = pathSpline;
  inUseZumaBalls.push_back(ball);
  return ball;
}

float ZumaDragonView::HandleInitialization(float h) {
  if (h > protalDis) {
    const float span = splineLength - protalDis;
    // Blends from highSpeed at splineLength to normalMoveSpeed at the portal. With splineLength 50
    // and protalDis 40, a head at 45 gives 0.5, halfway between the two speeds.
    const float a = span > 0 ? (splineLength - h) / span : 1.0f;
    if (a < 0) return highSpeed;
    return highSpeed - (highSpeed - normalMoveSpeed) * std::min(a, 1.0f);
  }
  isInit = true;
  // Remembers where the head actually crossed, which may lie a little past protalDis; MoveDragon
  // compares against it to notice a push-back.
  PortalDis = h;
  return normalMoveSpeed;
}

// The speed depends on the remaining share of the path: normalMoveSpeed at the full length,
// lowMoveSpeed at zero, and the midpoint of the two halfway along.
float ZumaDragonView::CrawlSpeed(float h) const {
  const float length = pathSpline ? pathSpline->totalLength : 0.0f;
  const float a = length > 0 ? h / length : 0.0f;
  if (a < 0) return lowMoveSpeed;
  return lowMoveSpeed + (normalMoveSpeed - lowMoveSpeed) * std::min(a, 1.0f);
}

void ZumaDragonView::MoveDragon(float timeMul) {
  if (InSort || inUseZumaBalls.empty() || !LevelMgr::DragonCanMove) return;
  // Despite its name, CanMove returns true when the head has to stop.
  if (ZumaCtrl && ZumaCtrl->CanMove(HeadDistance())) {
    // Stopped at the princess: no advance, but the gaps still close.
    UpdateBodyParts();
    return;
  }
  // The tail is placed before the distance is reduced, so this frame's step becomes visible on the
  // next one.
  if (zumaTail) zumaTail->SetPointOnPath(currentDistance);
  const float h = HeadDistance();
  const float speed = isInit ? CrawlSpeed(h) : HandleInitialization(h);
  currentDistance -= speed * timeMul;
  currentSpeed = speed;
  UpdateBodyParts();
  const float now = HeadDistance();
  // Pushed back behind the point where it crossed the portal: approach again.
  if (isInit && now > PortalDis) isInit = false;
  if (ZumaCtrl) ZumaCtrl->CheckHimeMove(now);
  // IsNearEnd makes the message go out on a crossing and not on every frame. With an offset of 7,
  // moving from 7.1 to 6.9 sends true once, and being pushed back beyond 7 sends false.
  if (IsNearEnd && now > warningOffset) {
    IsNearEnd = false;
    Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(false));
  } else if (!IsNearEnd && now <= warningOffset) {
    IsNearEnd = true;
    Send::SendMsg(SendType::WarningOffset, MsgArgs::Of(true));
  }
}

void ZumaDragonView::OpenJaw() {
  dg::Transform* jaw = jaw_.Get();
  dg::AnimEventProxy* anim = headAnim_.Get();
  dg::Animator* animator = anim ? anim->animator() : nullptr;
  if (!jaw || !animator) return;
  // The jaw opens towards the bite (the clip's event at half way) and snaps shut on it.
  float open = 0;
  if (animator->IsInState("Bite")) {
    // Dropping the whole part keeps the position within the current loop: 3.35 becomes 0.35, which
    // opens the jaw halfway, 16 degrees.
    const float t = animator->normalizedTime() - std::floor(animator->normalizedTime());
    if (t > 0.2f && t <= 0.5f) open = (t - 0.2f) / 0.3f;
    else if (t > 0.5f && t < 0.6f) open = 1 - (t - 0.5f) / 0.1f;
  }
  static constexpr float kOpenDegrees = 32;
  jaw->SetLocalEulerAngles({-kOpenDegrees * open, 0, 0});
}

void ZumaDragonView::UpdateBodyParts() {
  const float dt = dg::Time::deltaTime();
  // From the tail side forward; the list only grows at its end meanwhile.
  for (int i = static_cast<int>(inUseZumaBalls.size()) - 1; i >= 0; --i) {
    if (i < static_cast<int>(inUseZumaBalls.size())) inUseZumaBalls[static_cast<size_t>(i)]->OnUpdate(dt);
  }
  if (zumaHead) zumaHead->OnUpdate(dt);
  OpenJaw();
}

void ZumaDragonView::RemoveZumaBall(ZumaBallView* ball) {
  // The sort works on the chain as it stands, so the removal is queued once and carried out by
  // RandomColor(false). The ball leaves the shoot area at once.
  if (InSort) {
    if (std::find(waitRemoveList.begin(), waitRemoveList.end(), ball) == waitRemoveList.end())
      waitRemoveList.push_back(ball);
    if (ZumaCtrl) ZumaCtrl->RemoveShootAreaBody(ball);
    return;
  }
  auto it = std::find(inUseZumaBalls.begin(), inUseZumaBalls.end(), ball);
  // A ball no longer in the list was removed before; returning here keeps it from being counted
  // again.
  if (it == inUseZumaBalls.end()) return;
  // Read before relinking and reuse, either of which can change the pointer.
  ZumaBallView* front = ball->preBallView;
  inUseZumaBalls.erase(it);
  if (ZumaCtrl) {
    if (BoomPsProxy* fx = ZumaCtrl->GetCanUseFxEarn(ball->colorType)) fx->SetData(ball->RecyclePoint);
    ZumaCtrl->RemoveActiveBody(ball);
    ZumaCtrl->RemoveShootAreaBody(ball);
    ZumaCtrl->AddWaitUseBody(ball);
  }
  LevelMgr::Instance().MinusProduct(1);
  // The view may be reused by the next ball at once, so the part in front is relinked now
  // and starts closing the gap, instead of finding the gap through the reused view.
  RefreshZumaList();
  // Without this flag the next OnUpdate would snap the front part back by a whole spacing instead
  // of sliding it. The front may be the head, when the first ball was removed.
  if (front && front->IsMove && front != zumaTail.get()) front->isRetracting = true;

  // A single remaining ball without a body has already been cleared, so the dragon counts as
  // finished even though that ball is still listed. A prop on the last ball is not used.
  const bool finished = inUseZumaBalls.empty() || (inUseZumaBalls.size() == 1 && !inUseZumaBalls[0]->BallGO());
  const PropType prop = ball->propType;
  if (finished && !IsOver) {
    Finish();
  } else if (!finished && prop != PropType::None) {
    if (prop == PropType::Repel) {
      ResetBody(nullptr);
    } else if (ZumaCtrl) {
      ZumaCtrl->OnPropBallBroken(prop);
    }
  }
  ball->Recycle(false);
}

void ZumaDragonView::Finish() {
  if (zumaHead) zumaHead->Recycle(false);
  if (zumaTail) zumaTail->Recycle(false);
  if (IsOver) return;
  // Set before the controller is told, so a repeated or nested call does not count the dragon
  // twice.
  IsOver = true;
  if (ZumaCtrl) ZumaCtrl->AddSuccessDragon();
}

// Slides the chain back until it is off the path again, replacing a push-back already under way.
// The goal is fixed at the start: with a length of 40, a spacing of 0.8 and 5 balls it is 44. A
// null action ends with the head's Idle flag cleared; otherwise that is left to the action.
void ZumaDragonView::ResetBody(std::function<void()> action) {
  resetTw_.Kill();
  const float start = currentDistance;
  const float length = pathSpline ? pathSpline->totalLength : 0.0f;
  const float end = length + distanceBetweenBalls * static_cast<float>(inUseZumaBalls.size());
  resetTw_ = dg::Tweens::Value(0, 1, kResetTime, [this, start, end](float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    currentDistance = start + v * (end - start);
    if (zumaTail) zumaTail->SetPointOnPath(currentDistance);
    UpdateBodyParts();
  });
  resetTw_.SetEase(dg::Ease::Linear);
  if (dg::GameObject* go = ItemGO()) resetTw_.SetLink(go);
  resetTw_.OnComplete([this, action = std::move(action)] {
    // Forget the handle first: the action may tear the chain down.
    resetTw_ = {};
    if (action) {
      action();
    } else {
      SetHeadIdle(false);
    }
  });
}

// With true, holds the chain and shuffles the shown colours; with false, shows the passengers' own
// colours and carries out the queued removals. Reserved balls are left out, so a ball keeps its
// colour while a bullet is on its way.
void ZumaDragonView::RandomColor(bool isRandom) {
  InSort = isRandom;
  sortBalls_.clear();
  for (ZumaBallView* b : inUseZumaBalls)
    if (b->IsActive() && !b->IsReserved()) sortBalls_.push_back(b);
  if (isRandom) {
    sortColors_.clear();
    // The colours are collected and then permuted, so the number of balls of each colour stays the
    // same. The passengers' data is not changed.
    for (ZumaBallView* b : sortBalls_) sortColors_.push_back(b->colorType);
    for (int i = static_cast<int>(sortColors_.size()) - 1; i >= 1; --i) {
      const int j = DragonRandom::Range(0, i);
      std::swap(sortColors_[static_cast<size_t>(i)], sortColors_[static_cast<size_t>(j)]);
    }
    for (size_t i = 0; i < sortBalls_.size(); ++i) sortBalls_[i]->RefreshColor(sortColors_[i]);
    return;
  }
  for (ZumaBallView* b : sortBalls_) b->RefreshColor(ColorType::None);
  std::vector<ZumaBallView*> removals;
  // InSort is already false here, so these calls remove the balls instead of queueing them again.
  // The swap leaves waitRemoveList empty for the next sort.
  removals.swap(waitRemoveList);
  for (auto it = removals.rbegin(); it != removals.rend(); ++it) RemoveZumaBall(*it);
}

void ZumaDragonView::CheckBody() {
  auto& model = LevelMgr::Instance().levelInfoSR;
  // A request brings a group, possibly for the other dragon, or nothing while the quota
  // catches up; the lists still count destroyed passengers, so the other dragon may take
  // many before this one's turn. Ask while the model can still reach this dragon.
  if (model && ZumaCtrl) {
    // With 3 passengers left this allows at most 13 requests, so the loop ends even if none of
    // them brings a ball.
    const int limit = model->PassengersLeft() + kQuotaSlack;
    for (int tries = 0; inUseZumaBalls.empty() && !IsOver && tries < limit && ZumaCtrl->ModelCanFeed(*this); ++tries)
      model->CreateDragon();
  }
  RefreshZumaList();
  // No ball can come: the dragon is done, and shows no empty head.
  if (inUseZumaBalls.empty()) Finish();
}

void ZumaDragonView::AnimEvent(int value) {
  // Acts on event value 0 alone. The head turns idle when CheckGameState returns true for its
  // distance; otherwise the animation goes on.
  if (value != 0) return;
  if (LevelMgr::InUseAtkRangeProp && LevelMgr::Instance().GetAtkRangeProgress() > 0.8f) return;
  if (!ZumaCtrl || !ZumaCtrl->CheckGameState(HeadDistance())) return;
  SetHeadIdle(true);
}

void ZumaDragonView::SetHeadIdle(bool idle) {
  if (dg::AnimEventProxy* anim = headAnim_.Get()) anim->SetBool("Idle", idle);
}

void ZumaDragonView::Recycle() {
  // Stopped first, because its update would go on placing the elements cleared below.
  resetTw_.Kill();
  for (ZumaBallView* b : inUseZumaBalls) {
    // Passing true empties the view without reporting its passenger to the model as destroyed.
    b->Recycle(true);
    if (ZumaCtrl) ZumaCtrl->AddWaitUseBody(b);
  }
  inUseZumaBalls.clear();
  waitRemoveList.clear();
  if (zumaHead) zumaHead->Recycle(true);
  if (zumaTail) zumaTail->Recycle(true);
  zumaHead.reset();
  zumaTail.reset();
  // The head's body has gone back to the pool, so its animation must no longer call into this
  // dragon.
  if (dg::AnimEventProxy* anim = headAnim_.Get()) anim->SetCallback(nullptr);
  headAnim_.Reset();
  jaw_.Reset();
}
