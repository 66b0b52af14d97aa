// The bot's presses of the screens' buttons, one at a time: each waits a reader's pause, goes in
// once its button can be hit, and gives up when that never happens.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace dg {
class Button;
}

class PressQueue {
 public:
  // Looked up when its turn comes: the window may not exist yet when the press is queued.
  using ButtonLookup = std::function<dg::Button*()>;
  // Frames the bot waits before pressing a screen's button, as a player reads the screen first.
  static constexpr int kPressGap = 30;

  enum class State { Idle, Waiting, TimedOut };

  explicit PressQueue(int timeoutFrames) : timeoutFrames_(timeoutFrames) {}

  void Push(ButtonLookup button, int64_t frame);
  // Before every other queued press (an overlay that covers what they would press).
  void PushFront(ButtonLookup button, int64_t frame);
  // Presses the first button once it can be hit. Waiting while presses remain; TimedOut (the
  // queue emptied) when the first did not become pressable in time.
  State Step(int64_t frame);
  bool empty() const { return presses_.empty(); }

 private:
  void StartWaiting(int64_t frame);

  int timeoutFrames_;
  std::deque<ButtonLookup> presses_;
  int64_t nextPressFrame_ = 0;
  int64_t pressDeadline_ = 0;
};
