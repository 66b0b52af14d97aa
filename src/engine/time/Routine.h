// Timed routines as C++20 coroutines: `co_await WaitForSeconds{1.5f}`, `co_await NextFrame{}`.
// A routine runs synchronously until its first wait when it is started, then resumes in the
// routine phase of later frames.
#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/time/CoroutineTypes.h"

namespace dg {

// Waits this many seconds of game time (scaled); resumes on the first frame where they have passed.
struct WaitForSeconds {
  float seconds;
};
// Waits this many real seconds, regardless of the time scale.
struct WaitForSecondsRealtime {
  float seconds;
};
// Waits until the routine phase of the next frame.
struct NextFrame {};
// Waits until the predicate holds, checked once per frame.
struct WaitUntil {
  std::function<bool()> predicate;
};

enum class WaitKind { None, Frame, GameSeconds, RealSeconds, Until };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct State {
    Handle handle;
    WaitKind wait = WaitKind::None;
    double remaining = 0;
    std::function<bool()> until;
    bool done = false;
    ~State() {
      if (handle) handle.destroy();
    }
  };

  struct promise_type {
    State* state = nullptr;
    Routine get_return_object() {
      auto s = std::make_shared<State>();
      s->handle = Handle::from_promise(*this);
      state = s.get();
      return Routine(std::move(s));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w) { return Set(WaitKind::GameSeconds, w.seconds); }
    std::suspend_always await_transform(WaitForSecondsRealtime w) { return Set(WaitKind::RealSeconds, w.seconds); }
    std::suspend_always await_transform(NextFrame) { return Set(WaitKind::Frame, 0); }
    std::suspend_always await_transform(WaitUntil w) {
      state->until = std::move(w.predicate);
      return Set(WaitKind::Until, 0);
    }

    std::exception_ptr exception;

   private:
    std::suspend_always Set(WaitKind kind, double seconds) {
      state->wait = kind;
      state->remaining = seconds;
      return {};
    }
  };

  Routine() = default;
  bool valid() const { return state_ != nullptr; }
  bool done() const { return !state_ || state_->done; }
  // Two copies of one routine compare equal; stopping by routine uses this.
  bool operator==(const Routine& o) const { return state_ == o.state_; }
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  explicit Routine(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

}  // namespace dg
