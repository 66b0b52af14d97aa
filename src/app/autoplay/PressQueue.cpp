// Queued button presses through the real input path, pressed only where nothing covers them.
#include "app/autoplay/PressQueue.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// Holds button lookups in a queue and turns the front one into a pointer press once the button is
// shown and uncovered. One pause and one deadline serve the whole queue and always belong to the
// front entry. They start when a press enters an empty queue and again after each press made by
// Step.
void PressQueue::StartWaiting(int64_t frame) {
  nextPressFrame_ = frame + kPressGap;
  // The time limit starts after the pause: at frame 100 with a timeout of 600, pressing starts at
  // 130 and gives up after 730.
  pressDeadline_ = nextPressFrame_ + timeoutFrames_;
}

void PressQueue::Push(ButtonLookup button, int64_t frame) {
  if (presses_.empty()) StartWaiting(frame);
  presses_.push_back(std::move(button));
}

void PressQueue::PushFront(ButtonLookup button, int64_t frame) {
  // On a queue that is not empty, the new front entry takes over the pause and deadline already
  // running.
  if (presses_.empty()) StartWaiting(frame);
  presses_.push_front(std::move(button));
}

PressQueue::State PressQueue::Step(int64_t frame) {
  if (presses_.empty()) return State::Idle;
  if (frame < nextPressFrame_) return State::Waiting;
  // One button that never becomes pressable drops the presses behind it too.
  if (frame > pressDeadline_) {
    presses_.clear();
    return State::TimedOut;
  }
  // Looked up again on each try, so no button pointer is kept between frames.
  dg::Button* b = presses_.front()();
  auto& engine = dg::Engine::Current();
  auto& ui = engine.Service<dg::UiSystem>();
  auto* rt = b && b->gameObject()->activeInHierarchy() ? b->GetComponent<dg::RectTransform>() : nullptr;
  if (!rt) return State::Waiting;
  ui.Refresh();
  const dg::Vector2 at = rt->worldRect().center();
  // Only once it is on screen and nothing covers it (opening animations, masks).
  if (ui.ButtonAtAsLaidOut(at) != b || rt->worldRect().width < 1) return State::Waiting;
  auto& input = engine.Service<dg::InputSystem>();
  input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, at});
  // Down and Up go in together at one point, so the press is a click without a drag.
  input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, at});
  presses_.pop_front();
  StartWaiting(frame);
  return presses_.empty() ? State::Idle : State::Waiting;
}
