// The tween pool and the per-frame update of tweens and sequences.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace dg {

namespace {
// The last answer of Current(), so hot queries skip the service lookup. Cleared when that
// TweenManager goes, so a later engine at the same address is looked up afresh.
Engine* g_cachedEngine = nullptr;
TweenManager* g_cached = nullptr;
}  // namespace

namespace {

// Frame deltas add up with rounding error; a tween this close to its end has ended.
constexpr float kTimeEpsilon = 1e-5f;

// Serials are unique across engines, so a handle that outlives its engine never matches.
uint32_t NextSerial() {
  static uint32_t next = 0;
  return ++next;
}

Vector3 GetProperty(const Transform& tr, TweenProperty p) {
  switch (p) {
    case TweenProperty::LocalPosition: return tr.localPosition();
    case TweenProperty::LocalScale: return tr.localScale();
    case TweenProperty::LocalEuler: return tr.localEulerAngles();
  }
  return {};
}

void SetProperty(Transform& tr, TweenProperty p, const Vector3& v) {
  switch (p) {
    case TweenProperty::LocalPosition: tr.SetLocalPosition(v); break;
    case TweenProperty::LocalScale: tr.SetLocalScale(v); break;
    case TweenProperty::LocalEuler: tr.SetLocalEulerAngles(v); break;
  }
}

// The fields one update of a plain tween reads: its head, start and end, target access and
// callbacks.
void Prefetch(const TweenState& t) {
  __builtin_prefetch(&t);
  __builtin_prefetch(&t.startF);
  __builtin_prefetch(&t.access);
  __builtin_prefetch(&t.onUpdate);
  __builtin_prefetch(&t.onComplete);
}

template <class T>
T Lerp(const T& a, const T& b, float e) {
  return a + (b - a) * e;
}
Color Lerp(const Color& a, const Color& b, float e) {
  return {a.r + (b.r - a.r) * e, a.g + (b.g - a.g) * e, a.b + (b.b - a.b) * e, a.a + (b.a - a.a) * e};
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine_.AddFrameSystem(FramePhase::Tweens, this);
  Reserve(64);
}

TweenManager::~TweenManager() {
  if (g_cached == this) {
    g_cached = nullptr;
    g_cachedEngine = nullptr;
  }
  engine_.RemoveFrameSystem(this);
}

TweenManager& TweenManager::Current() {
  Engine& engine = Engine::Current();
  if (&engine != g_cachedEngine || !g_cached) {
    g_cached = &engine.Service<TweenManager>();
    g_cachedEngine = &engine;
  }
  return *g_cached;
}

void TweenManager::Reserve(int count) {
  active_.reserve(static_cast<size_t>(count) * 2);
  free_.reserve(static_cast<size_t>(count) * 2);
  while (slots_.size() < static_cast<size_t>(count)) {
    auto s = std::make_unique<TweenState>();
    s->slot = static_cast<uint32_t>(slots_.size());
    s->serial = NextSerial();
    free_.push_back(s->slot);
    slots_.push_back(std::move(s));
  }
  // Hand out low slots first.
  std::sort(free_.begin(), free_.end(), std::greater<>());
}

TweenState& TweenManager::Create(TweenKind kind) {
  if (free_.empty()) Reserve(static_cast<int>(slots_.size() * 2 + 16));
  uint32_t slot = free_.back();
  free_.pop_back();
  TweenState& t = *slots_[slot];
  // Fresh generation for every use, so no handle of an earlier tween in this slot matches.
  t.serial = NextSerial();
  t.inUse = true;
  t.kind = kind;
  t.ease = kind == TweenKind::Punch || kind == TweenKind::Shake || kind == TweenKind::Sequence ? Ease::Linear
                                                                                               : Ease::Unset;
  active_.push_back(&t);
  return t;
}

TweenState* TweenManager::Resolve(uint32_t slot, uint32_t serial) const {
  if (slot >= slots_.size()) return nullptr;
  TweenState* t = slots_[slot].get();
  return (t->serial == serial && t->Live()) ? t : nullptr;
}

float TweenManager::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void TweenManager::OnFrame(FramePhase) { Update(engine_.clock().deltaTime(), engine_.clock().unscaledDeltaTime()); }

void TweenManager::Update(float dt, float unscaledDt) {
  const size_t n = active_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenState* t = active_[i];
    // States live apart on the heap: ask early for the lines an update reads of the one after
    // next, so that its loads overlap this one's work instead of stalling its turn.
    if (i + 2 < n) Prefetch(*active_[i + 2]);
    if (!t->Live() || t->parent) continue;
    if (t->TargetGone()) {
      // Its object is freed: drop it without running any of its code.
      t->onKill = nullptr;
      MarkKilled(*t);
      continue;
    }
    if (!t->playing) continue;
    float d = t->unscaled ? unscaledDt : dt;
    if (t->delayLeft > 0) {
      t->delayLeft -= d;
      if (t->delayLeft > kTimeEpsilon) continue;
      d = -t->delayLeft;
      t->delayLeft = 0;
    }
    if (!Goto(*t, t->position + d)) continue;
    if (t->complete) MarkKilled(*t);
  }
  if (compactDue_) Compact();
}

void TweenManager::Compact() {
  compactDue_ = false;
  size_t w = 0;
  for (size_t r = 0; r < active_.size(); ++r) {
    TweenState* t = active_[r];
    if (t->parent) continue;  // nested: its sequence runs and releases it
    if (!t->Live()) {
      Release(*t);
      continue;
    }
    active_[w++] = t;
  }
  active_.resize(w);
}

void TweenManager::Startup(TweenState& t) {
  Transform* tr = t.transform;
  switch (t.kind) {
    case TweenKind::Float: t.startF = std::get<TweenAccess<float>>(t.access).get(); break;
    case TweenKind::Vector2: t.startV2 = std::get<TweenAccess<Vector2>>(t.access).get(); break;
    case TweenKind::Vector3: t.startV = std::get<TweenAccess<Vector3>>(t.access).get(); break;
    case TweenKind::Color: t.startC = std::get<TweenAccess<Color>>(t.access).get(); break;
    case TweenKind::Move: t.startV = tr->position(); break;
    case TweenKind::LocalMove: t.startV = tr->localPosition(); break;
    case TweenKind::Rotate: t.startQ = tr->rotation(); break;
    case TweenKind::LocalRotate: t.startQ = tr->localRotation(); break;
    case TweenKind::Scale: t.startV = tr->localScale(); break;
    case TweenKind::Path: t.path.Build(tr->position(), t.points, t.pathType, t.resolution); break;
    case TweenKind::Punch: t.startV = GetProperty(*tr, t.property); break;
    case TweenKind::Shake: {
      t.startV = GetProperty(*tr, t.property);
      // Waypoints around the start value: each roughly opposite the last, turned by up to
      // `randomness` degrees, shrinking towards the end when fading out; first and last are 0.
      int n = std::max(2, static_cast<int>(static_cast<float>(t.vibrato) * t.duration));
      t.offsets.clear();
      t.offsets.push_back({});
      Vector3 dir = Vector3{Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f}.normalized();
      if (dir.sqrMagnitude() == 0) dir = Vector3::up();
      for (int i = 1; i < n; ++i) {
        Vector3 axis = Vector3::Cross(dir, Vector3{Random01() - 0.5f, Random01() - 0.5f, Random01() - 0.5f});
        float angle = (Random01() * 2 - 1) * t.randomness;
        dir = (Quaternion::AngleAxis(angle, axis) * -dir).normalized();
        float amp = t.fadeOut ? static_cast<float>(n - i) / static_cast<float>(n) : 1.0f;
        t.offsets.push_back(Vector3::Scale(dir, t.strength) * amp);
      }
      t.offsets.push_back({});
      break;
    }
    default: break;
  }
}

// Inlined into its one caller: a call per tween and frame was a good part of the update.
[[gnu::always_inline]] inline void TweenManager::Apply(TweenState& t, float ratio) {
  // The two commonest curves inline; the rest through the table of eases.
  float e = t.ease == Ease::Linear ? ratio
            : (t.ease == Ease::Unset || t.ease == Ease::OutQuad) && ratio > 0 && ratio < 1
                ? ratio * (2 - ratio)
                : Easing::Evaluate(t.ease, ratio);
  Transform* tr = t.transform;
  switch (t.kind) {
    case TweenKind::Float: std::get<TweenAccess<float>>(t.access).set(Lerp(t.startF, t.endF, e)); break;
    case TweenKind::Vector2: std::get<TweenAccess<Vector2>>(t.access).set(Lerp(t.startV2, t.endV2, e)); break;
    case TweenKind::Vector3: std::get<TweenAccess<Vector3>>(t.access).set(Lerp(t.startV, t.endV, e)); break;
    case TweenKind::Color: std::get<TweenAccess<Color>>(t.access).set(Lerp(t.startC, t.endC, e)); break;
    case TweenKind::Value:
      if (t.onValue) t.onValue(Lerp(t.startF, t.endF, e));
      break;
    case TweenKind::Move: tr->SetPosition(Lerp(t.startV, t.endV, e)); break;
    case TweenKind::LocalMove: tr->SetLocalPosition(Lerp(t.startV, t.endV, e)); break;
    case TweenKind::Rotate: tr->SetRotation(Quaternion::SlerpUnclamped(t.startQ, t.endQ, e)); break;
    case TweenKind::LocalRotate: tr->SetLocalRotation(Quaternion::SlerpUnclamped(t.startQ, t.endQ, e)); break;
    case TweenKind::Scale: tr->SetLocalScale(Lerp(t.startV, t.endV, e)); break;
    case TweenKind::Path: {
      Vector3 p = t.path.PointAt(e);
      tr->SetPosition(p);
      if (t.lookAhead >= 0) {
        float ahead = e + t.lookAhead;
        Vector3 dir = ahead < 1 ? t.path.PointAt(ahead) - p : t.path.DirectionAt(1);
        if (dir.sqrMagnitude() < 1e-10f) dir = t.path.DirectionAt(e);
        if (dir.sqrMagnitude() > 1e-10f) tr->SetRotation(Quaternion::LookRotation(dir));
      }
      break;
    }
    case TweenKind::Punch: {
      // Decaying oscillation that starts towards the punch; the swings back are scaled by
      // the elasticity, and it settles on the start value.
      float wave = std::sin(Mathf::PI * e * static_cast<float>(t.vibrato + 1));
      if (wave < 0) wave *= t.elasticity;
      SetProperty(*tr, t.property, t.startV + t.strength * (wave * (1 - e)));
      break;
    }
    case TweenKind::Shake: {
      int segments = static_cast<int>(t.offsets.size()) - 1;
      float x = Mathf::Clamp01(e) * static_cast<float>(segments);
      int i = std::min(static_cast<int>(x), segments - 1);
      Vector3 o = Vector3::LerpUnclamped(t.offsets[static_cast<size_t>(i)], t.offsets[static_cast<size_t>(i + 1)],
                                         x - static_cast<float>(i));
      SetProperty(*tr, t.property, t.startV + o);
      break;
    }
    default: break;
  }
}

bool TweenManager::Goto(TweenState& t, float pos) {
  if (t.kind == TweenKind::Sequence) return GotoSequence(t, pos);
  if (!t.started) {
    t.started = true;
    Startup(t);
    if (t.onStart) {
      t.onStart();
      if (t.killed) return false;
    }
  }
  float full = t.FullDuration();
  bool done = t.duration <= 0 || (full >= 0 && pos >= full - kTimeEpsilon);
  int loopIdx = 0;
  float ratio;
  if (done) {
    pos = std::max(full, 0.0f);
    loopIdx = std::max(t.loops, 1) - 1;
    ratio = 1;
  } else if (t.loops == 1) {
    ratio = pos / t.duration;
  } else {
    float cycles = pos / t.duration;
    loopIdx = static_cast<int>(cycles);
    ratio = cycles - static_cast<float>(loopIdx);
  }
  t.position = pos;
  if (t.loopType == LoopType::Yoyo && (loopIdx & 1)) ratio = 1 - ratio;
  Apply(t, ratio);
  if (t.onUpdate) {
    t.onUpdate();
    if (t.killed) return false;
  }
  int finished = done ? std::max(t.loops, 1) : loopIdx;
  while (t.loopsDone < finished) {
    ++t.loopsDone;
    if (t.onStepComplete) {
      t.onStepComplete();
      if (t.killed) return false;
    }
  }
  if (done && !t.complete) {
    t.complete = true;
    if (t.onComplete) {
      t.onComplete();
      if (t.killed) return false;
    }
  }
  return true;
}

bool TweenManager::RunItems(TweenState& seq, float time) {
  for (auto& item : seq.items) {
    if (time < item.at) continue;
    if (!item.tween) {
      if (item.fired) continue;
      item.fired = true;
      if (item.callback) item.callback();
      if (seq.killed) return false;
      continue;
    }
    TweenState& child = *item.tween;
    if (child.complete) continue;
    if (child.TargetGone()) {
      // Its object is gone: the rest of the sequence plays on without it.
      child.complete = true;
      continue;
    }
    Goto(child, time - item.at);
    if (seq.killed) return false;
  }
  return true;
}

bool TweenManager::GotoSequence(TweenState& t, float pos) {
  if (!t.started) {
    t.started = true;
    // Insertion sort: stable (items at equal times keep the order in which they were added),
    // allocation-free, and quick on the short, nearly sorted lists sequences have.
    for (size_t i = 1; i < t.items.size(); ++i)
      for (size_t j = i; j > 0 && t.items[j].at < t.items[j - 1].at; --j) std::swap(t.items[j], t.items[j - 1]);
    if (t.onStart) {
      t.onStart();
      if (t.killed) return false;
    }
  }
  float full = t.FullDuration();
  bool done = t.duration <= 0 || (full >= 0 && pos >= full - kTimeEpsilon);
  int loopIdx = done ? std::max(t.loops, 1) - 1 : static_cast<int>(pos / t.duration);
  while (t.loopsDone < loopIdx) {
    // Close the finished loop, then rewind the items for the next one.
    if (!RunItems(t, t.duration)) return false;
    ++t.loopsDone;
    for (auto& item : t.items) {
      item.fired = false;
      if (item.tween) {
        item.tween->complete = false;
        item.tween->loopsDone = 0;
        item.tween->position = 0;
      }
    }
    if (t.onStepComplete) {
      t.onStepComplete();
      if (t.killed) return false;
    }
  }
  float local = done ? t.duration : pos - static_cast<float>(loopIdx) * t.duration;
  float eased = t.duration > 0 ? Easing::Evaluate(t.ease, local / t.duration) * t.duration : 0.0f;
  t.position = done ? std::max(full, 0.0f) : pos;
  if (!RunItems(t, eased)) return false;
  if (t.onUpdate) {
    t.onUpdate();
    if (t.killed) return false;
  }
  if (done && !t.complete) {
    ++t.loopsDone;
    t.complete = true;
    if (t.onStepComplete) {
      t.onStepComplete();
      if (t.killed) return false;
    }
    if (t.onComplete) {
      t.onComplete();
      if (t.killed) return false;
    }
  }
  return true;
}

void TweenManager::Finish(TweenState& t) {
  if (t.complete || t.TargetGone()) return;
  if (t.loops < 0) t.loops = t.loopsDone + 1;  // an endless tween completes its current loop
  t.delayLeft = 0;
  Goto(t, t.FullDuration());
}

void TweenManager::MarkKilled(TweenState& t) {
  if (t.killed) return;
  t.killed = true;
  compactDue_ = true;
  for (auto& item : t.items)
    if (item.tween) MarkKilled(*item.tween);
  if (t.onKill) {
    auto cb = std::move(t.onKill);
    t.onKill = nullptr;
    cb();
  }
}

void TweenManager::Kill(TweenState& t, bool complete) {
  if (!t.Live()) return;
  if (t.parent) {
    Log::Warning("Tween: a tween inside a sequence is killed with its sequence");
    return;
  }
  if (complete) Finish(t);
  MarkKilled(t);
}

bool TweenManager::Nest(TweenState& seq, TweenState& child, float at) {
  if (&seq == &child || child.parent || !child.Live() || child.started) {
    Log::Error("Sequence: a tween can be added once, before it has started, and not to itself");
    return false;
  }
  if (seq.started) {
    Log::Error("Sequence: tweens cannot be added once the sequence has started");
    return false;
  }
  if (child.loops < 0) {
    Log::Warning("Sequence: an endless tween plays once inside a sequence");
    child.loops = 1;
  }
  child.parent = &seq;
  compactDue_ = true;  // the child leaves the top-level list
  at += child.delay;
  child.delay = child.delayLeft = 0;
  TweenState::Item item;
  item.tween = &child;
  item.at = at;
  seq.items.push_back(std::move(item));
  seq.lastInsertAt = at;
  seq.duration = std::max(seq.duration, at + child.FullDuration());
  return true;
}

void TweenManager::Release(TweenState& t) {
  // A child released with its sequence may still be listed for the same compaction: its slot
  // is already free, and freeing it twice would hand one state to two tweens.
  if (!t.inUse) return;
  for (auto& item : t.items)
    if (item.tween) Release(*item.tween);
  // Keep the buffers' capacity: the next tween in this slot reuses it.
  auto points = std::move(t.points);
  auto offsets = std::move(t.offsets);
  auto items = std::move(t.items);
  auto path = std::move(t.path);
  points.clear();
  offsets.clear();
  items.clear();
  path.Clear();
  uint32_t slot = t.slot;
  t = TweenState{};
  t.slot = slot;
  t.serial = NextSerial();
  t.points = std::move(points);
  t.offsets = std::move(offsets);
  t.items = std::move(items);
  t.path = std::move(path);
  free_.push_back(slot);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  int count = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    TweenState* t = active_[i];
    if (t->Live() && !t->parent && (t->targetId == target || t->linkId == target)) {
      Kill(*t, complete);
      ++count;
    }
  }
  return count;
}

int TweenManager::KillAll(bool complete) {
  int count = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    TweenState* t = active_[i];
    if (t->Live() && !t->parent) {
      Kill(*t, complete);
      ++count;
    }
  }
  return count;
}

bool TweenManager::IsTweening(const void* target) const {
  for (TweenState* t : active_)
    if (t->Live() && !t->parent && t->playing && (t->targetId == target || t->linkId == target)) return true;
  return false;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  for (TweenState* t : active_)
    if (t->Live() && !t->parent) ++count;
  return count;
}

}  // namespace dg
