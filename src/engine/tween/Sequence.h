// A handle to a tween sequence: tweens and callbacks placed on one timeline that plays as one
// tween (its ease, loops, delay and time mode apply to the whole timeline).
#pragma once

#include "engine/tween/Tween.h"

namespace dg {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(TweenState* state) : Tween(state) {}

  // Places `t` at the current end. A tween can join one sequence, before it has started; its
  // own delay shifts it further.
  Sequence& Append(const Tween& t);
  // Places `t` at the start of the previously added tween, so both run together.
  Sequence& Join(const Tween& t);
  // Places `t` at `atSeconds` from the sequence start.
  Sequence& Insert(float atSeconds, const Tween& t);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback cb);
  Sequence& InsertCallback(float atSeconds, Callback cb);

  // The Tween settings, returning the sequence.
  Sequence& SetEase(Ease e) {
    Tween::SetEase(e);
    return *this;
  }
  Sequence& SetDelay(float s) {
    Tween::SetDelay(s);
    return *this;
  }
  Sequence& SetLoops(int n, LoopType type = LoopType::Restart) {
    Tween::SetLoops(n, type);
    return *this;
  }
  Sequence& SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
  }
  Sequence& SetTarget(const Object* o) {
    Tween::SetTarget(o);
    return *this;
  }
  Sequence& SetLink(const GameObject* go) {
    Tween::SetLink(go);
    return *this;
  }
  Sequence& OnStart(Callback cb) {
    Tween::OnStart(std::move(cb));
    return *this;
  }
  Sequence& OnUpdate(Callback cb) {
    Tween::OnUpdate(std::move(cb));
    return *this;
  }
  Sequence& OnStepComplete(Callback cb) {
    Tween::OnStepComplete(std::move(cb));
    return *this;
  }
  Sequence& OnComplete(Callback cb) {
    Tween::OnComplete(std::move(cb));
    return *this;
  }
  Sequence& OnKill(Callback cb) {
    Tween::OnKill(std::move(cb));
    return *this;
  }

 private:
  Sequence& AddCallback(float at, Callback cb, bool append);
};

}  // namespace dg
