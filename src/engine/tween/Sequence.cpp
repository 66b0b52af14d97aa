// Placing tweens and callbacks on a sequence's timeline.
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/tween/TweenManager.h"

namespace dg {

namespace {
// Adds tweens, gaps and callbacks to a sequence that has not started. Each adding method gets its
// state here; a null result, for an empty handle, another kind of tween or a started sequence,
// makes the call do nothing but return the handle, so chained calls go on. Tweens are placed by
// TweenManager's Nest, gaps and callbacks directly.
TweenState* OpenSequence(const Tween& self) {
  TweenState* s = self.state();
  if (!s) return nullptr;
  if (s->kind != TweenKind::Sequence) return nullptr;
  if (s->started) {
    Log::Error("Sequence: nothing can be added once the sequence has started");
    return nullptr;
  }
  return s;
}
}  // namespace

Sequence& Sequence::Append(const Tween& t) {
  TweenState* s = OpenSequence(*this);
  TweenState* c = t.state();
  if (s && c) TweenManager::Current().Nest(*s, *c, s->duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& t) {
  TweenState* s = OpenSequence(*this);
  TweenState* c = t.state();
  if (s && c) {
    // Kept and put back after Nest, so several Joins in a row all start at the same time.
    float at = s->lastInsertAt;
    TweenManager::Current().Nest(*s, *c, at);
    s->lastInsertAt = at;
  }
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& t) {
  TweenState* s = OpenSequence(*this);
  TweenState* c = t.state();
  if (s && c) TweenManager::Current().Nest(*s, *c, std::max(0.0f, atSeconds));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenState* s = OpenSequence(*this)) {
    // Taken before the duration grows: with a duration of 2 and a gap of 1, a following Join
    // starts at 2 and an Append at 3.
    s->lastInsertAt = s->duration;
    s->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::AddCallback(float at, Callback cb, bool append) {
  if (TweenState* s = OpenSequence(*this)) {
    TweenState::Item item;
    item.at = append ? s->duration : std::max(0.0f, at);
    item.callback = std::move(cb);
    s->items.push_back(std::move(item));
    // A callback beyond the end lengthens the sequence: at 5 in one lasting 2, the duration
    // becomes 5. lastInsertAt stays, so Join ignores callbacks.
    s->duration = std::max(s->duration, s->items.back().at);
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Callback cb) { return AddCallback(0, std::move(cb), true); }
Sequence& Sequence::InsertCallback(float atSeconds, Callback cb) {
  return AddCallback(atSeconds, std::move(cb), false);
}

}  // namespace dg
