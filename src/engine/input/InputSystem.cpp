// Each frame's pointer events: UI press and release, drags and wheel turns handed to scroll
// views, scene taps.
#include "engine/input/InputSystem.h"

#include "engine/graphics/Camera.h"
#include "engine/input/ClickEventProxy.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace dg {

// Queues pointer, wheel and key input and plays it out in the engine's input phase. Each pointer
// id has its own slot: Press records what was hit, moves may turn the press into a scroll drag,
// and Release decides whether it counts as a click. UI is tested before the scene, so a press that
// lands on UI never reaches a scene proxy.
InputSystem::InputSystem(Engine& engine) : engine_(engine), ui_(engine.Service<UiSystem>()) {
  engine_.AddFrameSystem(FramePhase::Input, this);
  // Reads tapLayers_ through this at each pick, so a later change of the layers takes effect.
  picker_ = [this](const Ray& ray) -> GameObject* {
    RaycastHit hit;
    // A trigger is an invisible reach around an object: tapping beside a thing must not pick it.
    if (Physics::Raycast(ray.origin, ray.direction, Physics::Infinity, tapLayers_, hit, TriggerQuery::Ignore) &&
        hit.collider)
      return hit.collider->gameObject();
    return nullptr;
  };
  queue_.reserve(64);
  handling_.reserve(64);
  wheels_.reserve(8);
}

InputSystem::~InputSystem() { engine_.RemoveFrameSystem(this); }

void InputSystem::Push(const PointerEvent& e) {
  if (observer_) observer_(e);
  queue_.push_back(e);
}
void InputSystem::Push(KeyEvent k) { keys_.push_back(k); }

int InputSystem::pointerDownCount() const {
  int n = 0;
  for (auto& p : pointers_) n += p.down ? 1 : 0;
  return n;
}

bool InputSystem::IsPointerOverUI(Vector2 pos) { return ui_.IsPointerOverUI(pos); }

void InputSystem::OnFrame(FramePhase) {
  // Handlers may queue more events (a test tapping from a click): those wait a frame.
  handling_.swap(queue_);
  // The swap left queue_ with the buffer emptied last frame, so a Push from a handler cannot
  // disturb this loop.
  for (const PointerEvent& e : handling_) Handle(e);
  handling_.clear();
  for (const WheelEvent& w : wheels_)
    if (ScrollRect* s = ui_.ScrollRectAt(w.position)) s->OnScroll(w.notches);
  wheels_.clear();
  for (KeyEvent k : keys_) {
    if (k != KeyEvent::Back) continue;
    ++backCount_;
    // Iterates over a copy, so a listener may add or remove listeners while it runs.
    auto listeners = backListeners_;
    for (auto& l : listeners)
      if (l) l();
  }
  keys_.clear();
}

void InputSystem::Handle(const PointerEvent& e) {
  // The id indexes pointers_, so ids outside the array are dropped here.
  if (e.pointerId < 0 || e.pointerId >= kMaxPointers) return;
  Pointer& p = pointers_[static_cast<size_t>(e.pointerId)];
  lastPosition_ = e.position;
  switch (e.phase) {
    case PointerPhase::Down:
      // A second Down without an Up finishes the earlier press first, which may still click.
      if (p.down) Release(p, e.position);
      Press(p, e.position);
      break;
    case PointerPhase::Move:
      if (!p.down) break;
      // Only a press with a scroll view above it can become a drag; without one, the pointer may
      // wander and still click if it is released on its target.
      if (!p.dragging && p.scroll && Vector2::Distance(e.position, p.pressPosition) >= kDragThreshold) {
        // A drag is not a tap: the press is handed from the button to the scroll view.
        p.dragging = true;
        if (Button* b = p.button.Get()) b->SetPressed(false);
        p.button.Reset();
        // Begins at the press position, and the OnDrag below then sends the current one, so the
        // distance covered before the threshold is not lost.
        p.scroll->OnBeginDrag(p.pressPosition);
      }
      if (p.dragging && p.scroll) p.scroll->OnDrag(e.position);
      break;
    case PointerPhase::Up:
      if (p.down) Release(p, e.position);
      break;
    // Ends whatever was under way, drag or press, without a click.
    case PointerPhase::Cancel:
      if (p.dragging && p.scroll) p.scroll->OnEndDrag(e.position);
      if (Button* b = p.button.Get()) b->SetPressed(false);
      if (ClickEventProxy* proxy = p.proxy.Get()) proxy->OnPress(false);
      p = Pointer{};
      break;
  }
}

void InputSystem::Press(Pointer& p, Vector2 pos) {
  p = Pointer{};
  p.down = true;
  p.pressPosition = pos;
  if (const UiDrawItem* hit = ui_.Raycast(pos)) {
    p.overUi = true;
    GameObject* go = hit->graphic->gameObject();
    p.button = go->GetComponentInParent<Button>();
    if (Button* b = p.button.Get()) b->SetPressed(true);
    p.scroll = go->GetComponentInParent<ScrollRect>();
    // Leaves even when no button was found, so plain UI graphics also block the scene behind them.
    return;
  }
  p.proxy = PickProxy(pos);
  if (ClickEventProxy* proxy = p.proxy.Get()) proxy->OnPress(true);
}

void InputSystem::Release(Pointer& p, Vector2 pos) {
  // The slot is cleared before any callback runs, so handlers already see this pointer as up and
  // the loop over other fingers below cannot count it.
  Pointer was = p;
  p = Pointer{};
  if (was.dragging) {
    if (auto* s = was.scroll.Get()) s->OnEndDrag(pos);
    return;
  }
  if (was.overUi) {
    if (Button* b = was.button.Get()) b->SetPressed(false);
    // Clicks only if the release is over the same button; sliding off before letting go cancels
    // it.
    if (Button* b = was.button.Get(); b && ui_.ButtonAt(pos) == b) b->Click();
    return;
  }
  if (ClickEventProxy* proxy = was.proxy.Get()) {
    proxy->OnPress(false);
    // Another finger resting on the UI keeps the scene from taking taps.
    for (auto& other : pointers_)
      if (other.down && other.overUi) return;
    // The scene is picked again at the release position, and only the proxy that took the press
    // gets the click.
    if (!ui_.IsPointerOverUI(pos) && PickProxy(pos) == proxy) proxy->OnClick();
  }
}

ClickEventProxy* InputSystem::PickProxy(Vector2 pos) {
  if (!picker_) return nullptr;
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  GameObject* go = picker_(cam->ScreenPointToRay(pos, ui_.screenSize()));
  // The proxy is searched for up through the parents, so a collider on a child object can serve
  // it.
  return go ? go->GetComponentInParent<ClickEventProxy>() : nullptr;
}

}  // namespace dg
