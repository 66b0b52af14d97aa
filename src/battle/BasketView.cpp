// A basket on the board: placement, pinning, exit rays, bump, tap and its ways out.
#include "battle/BasketView.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/BasketLayer.h"
#include "battle/BasketParkView.h"
#include "battle/BasketPile.h"
#include "battle/BasketTransportView.h"
#include "battle/TurretCacheView.h"
#include "engine/core/Engine.h"
#include "engine/fx/ParticleEffect.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/bus/Send.h"
#include "framework/pool/ObjectPool.h"
#include "framework/settings/SettingsMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/window/TbMsgTipWindow.h"
#include "levelmodel/map/BattleLayout.h"
#include "progression/level/LevelMgr.h"

namespace {
// Removes each match and keeps the order of the rest; a value that is not in the list changes
// nothing.
template <class T>
void EraseValue(std::vector<T>& v, const T& x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
template <class T>
bool Contains(const std::vector<T>& v, const T& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}
// Matches part of a tag, so longer tags that contain the word count too. OnTriggerEvent, by
// contrast, compares whole tags.
bool TagHas(const dg::GameObject* go, std::string_view word) { return go->tag().find(word) != std::string::npos; }
// What an exit ray may meet that keeps a basket in place: another basket or a park.
bool BlocksExit(const dg::GameObject* go) { return TagHas(go, "Box") || TagHas(go, "Park"); }
}  // namespace

// The colour belongs to the template and is not set by SetData, so the template picked by
// TakeBasket must carry the colour its name promises.
void BasketView::ReadProperties(const nlohmann::json& j) {
  if (j.contains("ColorType")) ColorType = static_cast<::ColorType>(j.at("ColorType").get<int>());
}

void BasketView::Init() {
  if (inited_) return;
  inited_ = true;
  dg::Transform* t = transform();
  BodyTr = t->Find("Scale");
  BodyGo = BodyTr ? BodyTr->gameObject() : nullptr;
  BoxTr = t->Find("Scale/model");
  BoxModel = t->Find("Scale/model/wall");
  arrowTr = t->Find("Scale/model/arrow");
  auto fx = [t](const char* path) -> dg::ParticleEffect* {
    dg::Transform* f = t->Find(path);
    return f ? f->gameObject()->GetComponent<dg::ParticleEffect>() : nullptr;
  };
  crashPs = fx("Scale/model/crashFX");
  trailPs = fx("Scale/model/smokeFX");
  boxBreakPs = fx("Scale/model/boxBreakFX");
  if (!BodyGo || !BoxTr || !BoxModel || !arrowTr) {
    dg::Log::Error("BasketView " + gameObject()->name() + ": the basket template lacks Scale/model/wall/arrow");
    return;
  }
  std::vector<dg::BoxCollider*> cols;
  BodyGo->GetComponents(cols);
  // The body carries two box colliders, told apart by the trigger flag: the solid one blocks rays
  // and marks the basket as unused, the trigger one feeds OnTriggerEvent.
  for (auto* c : cols) (c->isTrigger() ? triggerCol_ : basketCol) = c;
  tapCol_ = BoxTr->gameObject()->GetComponent<dg::BoxCollider>();
  SetArrowVisible(false);
  // Measured once on the untouched template. SetData always works from this size, so repeated use
  // from the pool does not shrink the arrow further each time.
  defaultArrowSize = {arrowTr->localScale().x, arrowTr->localScale().z};
  // The symbol decal keeps its colour when the basket is pinned, so only the box is tinted.
  std::vector<dg::MeshRenderer*> all;
  BoxModel->gameObject()->GetComponentsInChildren(all, true);
  dg::Transform* symbol = BoxModel->Find("symbol");
  symbolTr_ = symbol;
  RefreshSymbol();
  for (auto* r : all)
    if (!symbol || !r->transform()->IsChildOf(symbol)) basketColorRender.push_back(r);
  // Runs parallel to basketColorRender, index by index. PaintBody starts from these originals each
  // time, so tints never pile up.
  baseColors_.clear();
  for (auto* r : basketColorRender) baseColors_.push_back(r->material.color);
  // Exit rays look for baskets and parks on one layer, and the flight looks for the walls on the
  // other.
  BasketLayer = dg::Layers::GetMask({BattleLayout::kBoxLayerName});
  BoundaryLayer = dg::Layers::GetMask({BattleLayout::kBoundaryLayerName});
  clickProxy_ = BodyGo->GetComponent<dg::ClickEventProxy>();
  if (clickProxy_) {
    clickProxy_->clickEvent = [this] { ClickEvent(); };
    clickProxy_->pressEvent = [this](bool down) { SetPressed(down); };
    clickProxy_->triggerAction = [this](dg::TriggerEvent e, dg::Transform* other) {
      OnTriggerEvent(e == dg::TriggerEvent::In ? AreaTriggerType::In : AreaTriggerType::Out, other);
    };
  }
}

void BasketView::SetData(::BasketLayer* layer, const BasketArrangeData& data, Varnel::BusInfo* car) {
  basketLayer = layer;
  BasketData = data;
  basketInfo = car;
  if (!BodyGo) return;
  BodyGo->SetActive(true);
  ScaleType = data.ScaleType;
  transform()->SetLocalPosition(data.Pos);
  transform()->SetLocalScale(data.Scale);
  const float s = BattleLayout::StretchOf(ScaleType);
  // The arrow keeps its length on a stretched body.
  dg::Vector3 a = arrowTr->localScale();
  // The body is scaled by s along z and the arrow by 1/s, which cancel out: with s 2, an arrow of
  // length 1 is set to 0.5 and drawn as 1.
  arrowTr->SetLocalScale({defaultArrowSize.x, a.y, defaultArrowSize.y / s});
  BodyTr->SetLocalScale({1, 1, s});
  // The symbol keeps its shape on a stretched body.
  if (symbolTr_) symbolTr_->SetLocalScale({1, 1, 1.0f / s});
  transform()->SetLocalEulerAngles({0, data.RotationY, 0});
  // Each basket starts free; being pinned comes later, from the trigger contacts with baskets
  // above it.
  EnableBasket(true);
}

void BasketView::EnableBasket(bool enable) {
  IsEnable = enable;
  SetArrowVisible(enable);
  // A basket pinned under the finger loses its press highlight at once.
  if (!enable) pressed_ = false;
  PaintBody();
}

// Mixes the colour in a fixed order: original times tint, then the press lift, then the flash. A
// channel of 0.8 with tint 0.5 gives 0.4, and a press lifts it to 0.4 + 0.6 * 0.35 = 0.61. At
// flash_ 1 the result is the pure red whatever came before. Alpha is never changed.
void BasketView::PaintBody() {
  const BasketPile* pile = basketLayer ? basketLayer->basketPile : nullptr;
  const dg::Color tint = pile ? (IsEnable ? pile->ActiveProductType.color : pile->UnActiveProductType.color)
                              : (IsEnable ? dg::Color::white() : dg::Color{0.45f, 0.45f, 0.45f, 1});
  // The press lifts the colour a third of the way to white; the flash turns it to the
  // danger red of the buttons.
  const dg::Color red{0.898f, 0.224f, 0.208f, 1};
  const float lift = pressed_ ? 0.35f : 0.0f;
  for (size_t i = 0; i < basketColorRender.size() && i < baseColors_.size(); ++i) {
    const dg::Color b = baseColors_[i];
    dg::Color c{b.r * tint.r, b.g * tint.g, b.b * tint.b, b.a};
    c = {c.r + (1 - c.r) * lift, c.g + (1 - c.g) * lift, c.b + (1 - c.b) * lift, c.a};
    c = {c.r + (red.r - c.r) * flash_, c.g + (red.g - c.g) * flash_, c.b + (red.b - c.b) * flash_, c.a};
    basketColorRender[i]->material.color = c;
  }
}

void BasketView::FlashBlocking() {
  // A second bump during the blink starts it afresh from full red.
  flashTw_.Kill();
  // Red at once, then back to its colour: a blink the player connects with the bump.
  flashTw_ = dg::Tweens::Value(1, 0, kFlashSeconds,
                               [this](float f) {
                                 flash_ = f;
                                 PaintBody();
                               })
                 .SetEase(dg::Ease::InQuad)
                 .SetLink(gameObject());
}

void BasketView::SetPressed(bool pressed) {
  // A press takes effect only on a free, unused basket, but a release always gets through, so the
  // highlight cannot stick.
  pressed = pressed && IsEnable && !HasUse();
  if (pressed == pressed_) return;
  pressed_ = pressed;
  PaintBody();
}

// The solid collider doubles as the state flag. It is off from take-off or removal until Recycle,
// and also while a basket slides out of a park, so such a basket cannot be tapped before it has
// arrived.
bool BasketView::HasUse() const { return !basketCol || !basketCol->enabled(); }

// Gives three parallel rays along the box's forward: the middle one at index 0, then left and
// right. Callers rely on that order.
void BasketView::ExitRays(dg::Vector3 origins[3], dg::Vector3& direction) const {
  const dg::Vector3 p = BoxTr->position();
  const dg::Vector3 u = BoxTr->up();
  const dg::Vector3 r = BoxTr->right();
  direction = BoxTr->forward();
  origins[0] = p + u * BattleLayout::kRayHeight;
  origins[1] = origins[0] - r * BattleLayout::kRayHalfSpread;
  origins[2] = origins[0] + r * BattleLayout::kRayHalfSpread;
}

bool BasketView::CastExitRay(const dg::Vector3& origin, const dg::Vector3& dir, dg::RaycastHit& hit) const {
  // Trigger volumes are wider than the baskets; only the bodies and the park exits block.
  return dg::Physics::Raycast(origin, dir, BattleLayout::kRayLength, BasketLayer, hit, dg::TriggerQuery::Ignore);
}

// Asks with the two side rays only and moves nothing. Anything they hit counts as blocked, even an
// object with an unexpected tag, which is also logged. A free way returns the size as a number, a
// blocked or hidden basket 0.
int BasketView::GetCanMoveNum() {
  if (!BodyGo || !BodyGo->activeSelf()) return 0;
  dg::Vector3 o[3], dir;
  ExitRays(o, dir);
  for (int i : {1, 2}) {
    dg::RaycastHit hit;
    if (!CastExitRay(o[i], dir, hit)) continue;
    const dg::GameObject* go = hit.collider->gameObject();
    if (!BlocksExit(go)) {
      dg::Log::Error("****射线目标错误**** " + go->name());
      dg::Log::Error("****发出射线者**** " + gameObject()->name());
    }
    return 0;
  }
  return static_cast<int>(ScaleType);
}

// The attempt to leave, with its visible effects: it starts the trail and, if blocked, the bump.
// Use IsWayClear to ask the same question without side effects.
bool BasketView::CheckMoveOut() {
  dg::Vector3 o[3], dir;
  ExitRays(o, dir);
  dg::RaycastHit hits[3];
  for (int i = 0; i < 3; ++i)
    if (!CastExitRay(o[i], dir, hits[i])) hits[i] = dg::RaycastHit{};
  // Sorted so that the basket bumps into the nearest blocker. On equal distances the stable sort
  // keeps the middle ray ahead of the side ones.
  std::stable_sort(std::begin(hits), std::end(hits),
                   [](const dg::RaycastHit& a, const dg::RaycastHit& b) { return a.distance < b.distance; });
  if (trailPs) trailPs->Play();
  for (const auto& h : hits) {
    if (!h.collider) continue;
    const dg::GameObject* go = h.collider->gameObject();
    if (BlocksExit(go)) {
      DoImpact(h);
      return false;
    }
  }
  return true;
}

// The same three rays and the same blocker test as CheckMoveOut, but without trail or bump.
bool BasketView::IsWayClear() const {
  dg::Vector3 o[3], dir;
  ExitRays(o, dir);
  for (const auto& origin : o) {
    dg::RaycastHit hit;
    if (!CastExitRay(origin, dir, hit)) continue;
    const dg::GameObject* go = hit.collider->gameObject();
    if (BlocksExit(go)) return false;
  }
  return true;
}

void BasketView::DoImpact(const dg::RaycastHit& hit) {
  dg::Transform* parent = hit.collider->transform()->parent();
  BasketView* target = parent ? parent->gameObject()->GetComponent<BasketView>() : nullptr;
  // A park's exit also blocks but is no basket, so there is no bump against it; the caller still
  // reports the way as closed.
  if (!target) return;
  const float d = hit.distance - 0.5f * basketCol->size().z;
  const dg::Vector3 q = transform()->position() + transform()->forward() * d;
  // The cap makes a wide gap be crossed faster rather than longer, so the bump takes at most 0.15
  // seconds each way.
  const float t = std::min(std::fabs(d / moveSpeed), 0.15f);
  // The belt stands for the whole bump, because the box runs to a fixed world point and back while
  // its root would otherwise ride on.
  if (basketTransport) basketTransport->PauseMove();
  impactTween.Kill();
  impactTween = dg::Tweens::NewSequence();
  impactTween.Append(dg::Tweens::Move(BoxTr, q, t).SetEase(dg::Ease::Linear));
  // The struck basket may be gone when the callback fires, so it is held weakly.
  dg::Weak<BasketView> other(target);
  impactTween.AppendCallback([this, other] {
    SoundMgr::Play(SoundNames::Bump);
    if (BasketView* o = other.Get()) {
      o->Struck();
      o->FlashBlocking();
    }
    Struck();
    if (crashPs) crashPs->Play();
    if (trailPs) trailPs->Stop();
  });
  impactTween.Append(dg::Tweens::LocalMove(BoxTr, dg::Vector3{}, t).SetEase(dg::Ease::Linear));
  impactTween.AppendCallback([this] {
    // Back in place, it shakes its head: it cannot go.
    shakeTw_.Kill();
    // A shake that was cut off can leave the box tilted, so it is straightened before the next one
    // starts.
    BoxTr->SetLocalEulerAngles({});
    shakeTw_ = dg::Tweens::PunchRotation(BoxTr, {0, kShakeDegrees, 0}, kShakeSeconds, 8, 0.5f).SetLink(gameObject());
    if (basketTransport) basketTransport->StartMove();
    SetArrowVisible(IsEnable);
  });
  impactTween.SetLink(gameObject());
}

void BasketView::Struck() {
  // A basket that took off since the bump began is no longer there to be hit.
  if (HasUse()) return;
  // Full size is restored first, so that quick repeated hits do not shake from an already
  // distorted scale.
  BoxTr->SetLocalScale({1, 1, 1});
  scaleTw.Kill();
  scaleTw = dg::Tweens::ShakeScale(BoxTr, 0.5f, 0.2f, 10, 90, true);
}

// Both ways off the board call this first. It ends the bump but does not move the box back, so the
// flight starts from wherever the bump had brought it.
void BasketView::StopBump() {
  if (impactTween.IsActive()) {
    impactTween.Kill();
    // The bump paused the belt and would have restarted it at its end.
    if (basketTransport) basketTransport->StartMove();
  }
  scaleTw.Kill();
  BoxTr->SetLocalScale({1, 1, 1});
}

void BasketView::ClickEvent() {
  auto& input = dg::Engine::Current().Service<dg::InputSystem>();
  if (input.pointerDownCount() > 0 && input.IsPointerOverUI(input.lastPointerPosition())) return;
  // Tested before the prop is looked at, so a tap on a pinned or used basket does not spend it.
  if (!IsEnable || HasUse()) return;
  if (!LevelMgr::InUseEliminateProp) {
    // A plain tap only announces the basket; whoever receives the message decides whether it
    // leaves.
    Send::SendMsg(SendType::AddBasket, MsgArgs::Of(this));
    return;
  }
  // Cleared before anything else happens, so one prop removes one basket.
  LevelMgr::InUseEliminateProp = false;
  TbMsgTipWindow::HideSpecialTip();
  Send::SendMsg(SendType::UseEliminateProp, MsgArgs::Of(this));
  // From here HasUse is true and further taps are ignored. The neighbours are then told by
  // LeavePlace directly rather than through trigger exits.
  SetCollidersEnabled(false);
  LeavePlace();
  if (basketTransport) basketTransport->OutBasket(this);
}

// Frees the baskets this one was pinning and tells the parks that their exit is clear, which may
// bring out their next basket.
void BasketView::LeavePlace() {
  for (BasketView* b : downBasketList) b->RemoveUpBasket(this);
  downBasketList.clear();
  // The loop runs over a copy with the member already empty, so whatever the parks set off cannot
  // disturb it.
  auto parks = basketParkViewList;
  basketParkViewList.clear();
  for (BasketParkView* p : parks) p->RemoveForwardBasket(this);
}

// The collider sits on a child of the basket or park, so the view is looked up on its parent. A
// basket that lies higher by more than kPinRise pins this one; one below that limit goes into
// downBasketList. That may include a neighbour at about the same height, which does no harm, since
// RemoveUpBasket ignores baskets it has not listed.
void BasketView::OnTriggerEvent(AreaTriggerType type, dg::Transform* other) {
  if (!other) return;
  dg::GameObject* go = other->gameObject();
  dg::Transform* parent = other->parent();
  if (!parent) return;
  if (go->CompareTag("Box")) {
    BasketView* b = parent->gameObject()->GetComponent<BasketView>();
    if (!b || b == this) return;
    const float rise = b->transform()->position().y - transform()->position().y;
    if (type == AreaTriggerType::In) {
      if (rise > BattleLayout::kPinRise) {
        if (!Contains(upBasketList, b)) {
          upBasketList.push_back(b);
          EnableBasket(false);
        }
      } else if (rise < BattleLayout::kPinRise && !Contains(downBasketList, b)) {
        downBasketList.push_back(b);
      }
    } else {
      // On leaving, the lists decide and not the heights, which may have changed since the contact
      // began.
      if (Contains(upBasketList, b)) {
        EraseValue(upBasketList, b);
        // With two baskets on top, the first to go changes nothing; only the last one frees this
        // basket.
        if (upBasketList.empty()) EnableBasket(true);
      } else {
        EraseValue(downBasketList, b);
      }
    }
  } else if (go->CompareTag("Park")) {
    BasketParkView* park = parent->gameObject()->GetComponent<BasketParkView>();
    if (!park) return;
    if (type == AreaTriggerType::In) {
      // Basket and park list each other: the park to know when its exit is empty, the basket to
      // sign off in LeavePlace.
      if (!Contains(basketParkViewList, park)) basketParkViewList.push_back(park);
      park->AddForwardBasket(this);
    } else {
      EraseValue(basketParkViewList, park);
      park->RemoveForwardBasket(this);
    }
  }
}

void BasketView::RemoveUpBasket(BasketView* basket) {
  // A basket that was never pinning this one must not cause it to be enabled.
  if (!Contains(upBasketList, basket)) return;
  EraseValue(upBasketList, basket);
  if (upBasketList.empty()) EnableBasket(true);
}

void BasketView::SetFingerGuide(dg::Transform* hand) {
  // Remembered so that the hand is hidden when this basket leaves the board.
  fingerTr = hand;
  if (hand) hand->SetPosition(transform()->position());
}

// Shared by landing, the dragon flight and Recycle. It leaves targetCache alone because Land still
// needs it afterwards. It kills moveTween, so a callback inside that sequence has to let go of the
// handle first.
void BasketView::ClearData() {
  IsEnable = true;
  pressed_ = false;
  flash_ = 0;
  flashTw_.Kill();
  shakeTw_.Kill();
  if (BoxModel) BoxModel->gameObject()->SetActive(false);
  moveTween.Kill();
  impactTween.Kill();
  upBasketList.clear();
  downBasketList.clear();
}

void BasketView::Recycle() {
  ClearData();
  scaleTw.Kill();
  if (BoxTr) {
    SetArrowVisible(true);
    BodyGo->SetActive(false);
    // A flight hangs the box under its target, so it is brought back under the body before its
    // local values are reset; in the other order they would apply to the wrong parent.
    BoxTr->SetParent(BodyTr, false);
    BoxTr->SetLocalPosition({});
    BoxTr->SetLocalEulerAngles({});
    BoxTr->SetLocalScale({1, 1, 1});
    BoxTr->gameObject()->SetActive(true);
    BoxModel->gameObject()->SetActive(true);
  }
  basketParkViewList.clear();
  basketTransport = nullptr;
  targetCache = nullptr;
  fingerTr = nullptr;
  flyBasketList_ = nullptr;
  SetCollidersEnabled(true);
  // Cleared again after the collider is back on: nothing it touches may stay listed.
  upBasketList.clear();
  downBasketList.clear();
  ObjectPool::Instance().Recycle(gameObject(), true);
}

// Switching off also marks the basket as used, since HasUse reads the solid collider.
void BasketView::SetCollidersEnabled(bool enabled) {
  // The trigger volume and the drawn box go with the body: a used basket neither takes taps nor
  // touches others.
  if (basketCol) basketCol->SetEnabled(enabled);
  if (triggerCol_) triggerCol_->SetEnabled(enabled);
  if (tapCol_) tapCol_->SetEnabled(enabled);
}

void BasketView::SetArrowVisible(bool visible) {
  if (arrowTr) arrowTr->gameObject()->SetActive(visible);
}

// ---- leaving the board ---------------------------------------------------------------------

void BasketView::SetCache(TurretCacheView* slot, dg::Transform* target, std::vector<BasketView*>& flyBasketList) {
  // Done before any position is read, and it restarts the belt if the bump had paused it.
  StopBump();
  targetCache = slot;
  SoundMgr::Play(SoundNames::TakeOff);
  // Into the slot's own park: the slot and the model must speak of the same car until the
  // turret is removed.
  if (basketInfo) LevelMgr::Instance().CarMoveOut(*basketInfo, slot ? slot->turretInfo : nullptr);
  if (fingerTr) {
    fingerTr->gameObject()->SetActive(false);
    fingerTr = nullptr;
  }
  const dg::Vector3 T = target->position();
  const dg::Vector3 B = BoxTr->position();
  const dg::Vector3 fwd = BoxTr->forward();
  const dg::Vector3 origin = B + BoxTr->up() * BattleLayout::kRayHeight;
  // Moved under the target with its world place kept; the path points below are world positions
  // too.
  BoxTr->SetParent(target, true);

  dg::RaycastHit hit;
  dg::Vector3 h;
  std::string wall;
  if (dg::Physics::Raycast(origin, fwd, BattleLayout::kRayLength, BoundaryLayer, hit, dg::TriggerQuery::Collide)) {
    h = hit.point;
    wall = hit.collider->gameObject()->name();
  } else {
    // Every exit should end at a wall; without one the basket rises where it stands.
    dg::Log::Warning("BasketView " + gameObject()->name() + ": no wall ahead, flying up from its place");
    h = B;
    wall = "Top";
    h.z = BattleLayout::kWallTopZ;
    h.x = B.x;
  }
  const float y = bottomY;
  const dg::Vector3 Q = T + dg::Vector3{0, 0.1f, 0};
  // The first leg runs level to the wall and then changes height there to bottomY. The second leg,
  // chosen by the wall's name, leads to a point 0.1 above the target.
  legA_[0] = {h.x, B.y, h.z};
  legA_[1] = {h.x, y, h.z};
  legACount_ = 2;
  // From a side wall: along it to fowardZ, across to the target's x, then in.
  if (wall == "Right" || wall == "Left") {
    legB_[0] = {h.x, y, fowardZ};
    legB_[1] = {T.x, y, fowardZ};
    legB_[2] = Q;
    legBCount_ = 3;
  } else if (wall == "Down") {
    // From the lower wall the basket goes round the nearer side: a hit at x 2 takes rightX, one at
    // x -2 or exactly 0 takes leftX.
    const float X = h.x > 0 ? rightX : leftX;
    legB_[0] = {X, y, h.z};
    legB_[1] = {X, y, fowardZ};
    legB_[2] = {T.x, y, fowardZ};
    legB_[3] = Q;
    legBCount_ = 4;
  } else {
    // From the top wall, or one with any other name, it goes straight across to the target's x and
    // in.
    legB_[0] = {T.x, y, h.z};
    legB_[1] = Q;
    legBCount_ = 2;
  }

  SetCollidersEnabled(false);
  if (basketTransport) basketTransport->OutBasket(this);
  flyBasketList.push_back(this);
  // The caller's list is kept by address and used again in Land, so it must outlive the flight.
  flyBasketList_ = &flyBasketList;

  // The spans look into member arrays and not locals, so the points remain in place after this
  // call.
  std::span<const dg::Vector3> a(legA_.data(), static_cast<size_t>(legACount_));
  std::span<const dg::Vector3> b(legB_.data(), static_cast<size_t>(legBCount_));
  // Time is length divided by moveSpeed for each leg, so the speed does not change at the joint;
  // the second leg is measured from the first one's last point.
  const float lenA = dg::Tweens::PathLength(B, a);
  const float lenB = dg::Tweens::PathLength(a.back(), b);
  moveTween.Kill();
  moveTween = dg::Tweens::NewSequence();
  moveTween.Append(dg::Tweens::Path(BoxTr, a, lenA / moveSpeed, dg::PathType::Linear, 10).SetEase(dg::Ease::Linear));
  moveTween.AppendCallback([this] {
    // Only at the end of the first leg are the neighbours told, so pinned baskets stay pinned
    // until this one is clear of the pile.
    LeavePlace();
    SetArrowVisible(false);
  });
  moveTween.Append(
      dg::Tweens::Path(BoxTr, b, lenB / moveSpeed, dg::PathType::Linear, 10).SetEase(dg::Ease::Linear).SetLookAt(0.1f));
  moveTween.AppendCallback([this] { Land(); });
  moveTween.SetLink(gameObject());
}

void BasketView::Land() {
  SoundMgr::Play(SoundNames::Land);
  if (trailPs) trailPs->Stop();
  if (boxBreakPs) boxBreakPs->Play();
  // The landing runs inside the flight's own last step, which is ending anyway.
  moveTween = {};
  ClearData();
  if (flyBasketList_) EraseValue(*flyBasketList_, this);
  flyBasketList_ = nullptr;
  // The second leg turned the box along its path, so it is set upright in world terms.
  BoxTr->SetRotation(dg::Quaternion::identity());
  if (targetCache) targetCache->AddBullet(ColorType, static_cast<int>(ScaleType));
}

void BasketView::SetDateOutPark(::BasketLayer* layer, const BasketArrangeData& data, Varnel::BusInfo* car,
                                const dg::Vector3& end) {
  // Switched off before placement and on again at arrival, so the basket neither touches others
  // nor takes taps during the 0.3 seconds of the slide.
  SetCollidersEnabled(false);
  SetData(layer, data, car);
  moveTween.Kill();
  moveTween = dg::Tweens::NewSequence();
  moveTween.Append(dg::Tweens::Move(transform(), end, 0.3f).SetEase(dg::Ease::Linear));
  moveTween.AppendCallback([this] { SetCollidersEnabled(true); });
  moveTween.SetLink(gameObject());
}

void BasketView::SetZumaDragonHead(dg::Transform* targetHead, std::function<void()> callback) {
  // Without a head nothing happens at all, and the callback is not called.
  if (!targetHead) return;
  StopBump();
  const dg::Vector3 B = BoxTr->position();
  const dg::Vector3 H = targetHead->position();
  // The curve passes through a point halfway to the head and 5 units up. The time comes from the
  // two straight stretches at 30 units a second: 24 level units give 13 + 13 = 26, about 0.87
  // seconds.
  const dg::Vector3 M = (B + H) * 0.5f + dg::Vector3{0, 5, 0};
  legA_[0] = M;
  legA_[1] = H;
  const float duration = ((B - M).magnitude() + (M - H).magnitude()) / 30.0f;
  if (fingerTr) {
    fingerTr->gameObject()->SetActive(false);
    fingerTr = nullptr;
  }
  SetArrowVisible(false);
  SoundMgr::Play(SoundNames::TakeOff);
  moveTween.Kill();
  moveTween = dg::Tweens::NewSequence();
  moveTween.Append(
      dg::Tweens::Path(BoxTr, std::span<const dg::Vector3>(legA_.data(), 2), duration, dg::PathType::CatmullRom, 10)
          .SetEase(dg::Ease::Linear));
  // The path itself is even; this ease over the whole sequence makes it start slowly and strike
  // fast.
  moveTween.SetEase(dg::Ease::InQuint);
  moveTween.AppendCallback([this, cb = std::move(callback)] {
    if (cb) cb();
    // The handle is dropped before ClearData, whose Kill would otherwise hit the sequence that is
    // running this callback.
    moveTween = {};
    BoxTr->gameObject()->SetActive(false);
    ClearData();
  });
  moveTween.SetLink(gameObject());
}

// Reads the setting at the moment of the call. Init runs once per object, so a basket that already
// exists, pooled ones included, needs another call to follow a change.
void BasketView::RefreshSymbol() {
  if (symbolTr_) symbolTr_->gameObject()->SetActive(SettingsMgr::Instance().ColorBlindSymbols());
}

bool BasketView::SymbolShown() const { return symbolTr_ && symbolTr_->gameObject()->activeSelf(); }
