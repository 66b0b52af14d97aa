// Factories for every kind of tween.
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"

namespace dg::Tweens {

namespace {

// Takes a fresh state from the current manager and fills in only what every kind shares. A
// negative duration becomes 0, and so does NaN, because std::max keeps its first argument when the
// comparison fails.
TweenState& Make(TweenKind kind, float duration) {
  TweenState& t = TweenManager::Current().Create(kind);
  t.duration = std::max(0.0f, duration);
  return t;
}

// Common start of the tweens that act on a transform. The null check comes before Make, so a
// refused call creates no state in the manager; callers must test the result and hand back an
// empty handle. The text in `what` is used only for the log.
TweenState* OnTransform(TweenKind kind, Transform* tr, float duration, const char* what) {
  if (!tr) {
    Log::Error(std::string("Tweens::") + what + ": no transform");
    return nullptr;
  }
  TweenState& t = Make(kind, duration);
  t.transform = tr;
  // The transform doubles as the tween's target, which is what lets Kill and IsTweening find it by
  // that pointer.
  t.targetId = tr;
  // The raw pointer above says nothing about whether the object still exists; the life token is
  // what ties the tween to the transform's lifetime.
  t.targetLife = tr->lifeToken();
  return &t;
}

// The kind and T are passed separately and nothing here checks that they agree, so each To
// overload must pair them correctly.
template <class T>
Tween ToImpl(TweenKind kind, std::function<T()> get, std::function<void(T)> set, float duration) {
  // Both functions are tested before a state is made, so a bad call leaves nothing half filled in
  // the manager.
  if (!get || !set) {
    Log::Error("Tweens::To: a getter and a setter are needed");
    return {};
  }
  TweenState& t = Make(kind, duration);
  t.access = TweenAccess<T>{std::move(get), std::move(set)};
  return Tween(&t);
}

Tween Punch(Transform* tr, TweenProperty prop, const Vector3& punch, float duration, int vibrato, float elasticity,
            const char* what) {
  TweenState* t = OnTransform(TweenKind::Punch, tr, duration, what);
  if (!t) return {};
  t->property = prop;
  t->strength = punch;
  // At least one swing, whatever the caller passes: 0 or -3 becomes 1. Elasticity is held to 0..1
  // in the same way, so 1.5 acts as 1.
  t->vibrato = std::max(1, vibrato);
  t->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return Tween(t);
}

Tween Shake(Transform* tr, TweenProperty prop, float duration, const Vector3& strength, int vibrato, float randomness,
            bool fadeOut, const char* what) {
  TweenState* t = OnTransform(TweenKind::Shake, tr, duration, what);
  if (!t) return {};
  t->property = prop;
  t->strength = strength;
  t->vibrato = std::max(1, vibrato);
  // Degrees, limited to half a turn: 200 is stored as 180, and a negative value as 0.
  t->randomness = std::clamp(randomness, 0.0f, 180.0f);
  t->fadeOut = fadeOut;
  return Tween(t);
}

// For kinds whose goal is a Vector3 in endV. Rotations keep theirs in endQ, and so build their
// state themselves.
Tween Simple(TweenKind kind, Transform* tr, const Vector3& to, float duration, const char* what) {
  TweenState* t = OnTransform(kind, tr, duration, what);
  if (!t) return {};
  t->endV = to;
  return Tween(t);
}

}  // namespace

Tween Move(Transform* t, const Vector3& to, float d) { return Simple(TweenKind::Move, t, to, d, "Move"); }
Tween LocalMove(Transform* t, const Vector3& to, float d) {
  return Simple(TweenKind::LocalMove, t, to, d, "LocalMove");
}
Tween Scale(Transform* t, const Vector3& to, float d) { return Simple(TweenKind::Scale, t, to, d, "Scale"); }
Tween Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }

Tween Rotate(Transform* tr, const Vector3& toEuler, float d) {
  TweenState* t = OnTransform(TweenKind::Rotate, tr, d, "Rotate");
  if (!t) return {};
  // Storing the goal as a quaternion keeps the final orientation but not the number of turns: 370
  // degrees about one axis ends where 10 degrees does.
  t->endQ = Quaternion::Euler(toEuler);
  return Tween(t);
}

Tween LocalRotate(Transform* tr, const Vector3& toEuler, float d) {
  TweenState* t = OnTransform(TweenKind::LocalRotate, tr, d, "LocalRotate");
  if (!t) return {};
  t->endQ = Quaternion::Euler(toEuler);
  return Tween(t);
}

// Runs as the same kind as Rotate; only the source of the goal and the name in the log differ.
Tween RotateQuaternion(Transform* tr, const Quaternion& to, float d) {
  TweenState* t = OnTransform(TweenKind::Rotate, tr, d, "RotateQuaternion");
  if (!t) return {};
  // Scaled to unit length, since a rotation is represented by a unit quaternion; one of length 2
  // is halved.
  t->endQ = to.normalized();
  return Tween(t);
}

Tween To(std::function<float()> get, std::function<void(float)> set, float to, float d) {
  Tween h = ToImpl<float>(TweenKind::Float, std::move(get), std::move(set), d);
  // The state is null when ToImpl refused the getter or setter; the empty handle then goes back to
  // the caller unchanged. The other overloads follow the same pattern with their own end field.
  if (auto* t = h.state()) t->endF = to;
  return h;
}
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float d) {
  Tween h = ToImpl<Vector2>(TweenKind::Vector2, std::move(get), std::move(set), d);
  if (auto* t = h.state()) t->endV2 = to;
  return h;
}
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float d) {
  Tween h = ToImpl<Vector3>(TweenKind::Vector3, std::move(get), std::move(set), d);
  if (auto* t = h.state()) t->endV = to;
  return h;
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
  Tween h = ToImpl<Color>(TweenKind::Color, std::move(get), std::move(set), d);
  if (auto* t = h.state()) t->endC = to;
  return h;
}

Tween Fade(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float d) {
  Tween h = To(std::move(get), std::move(set), to, d);
  // The getter and setter are opaque, so the object they act on has to be named here. The header's
  // templates capture it as a raw pointer, and this target is what keeps them from running after
  // it is freed.
  h.SetTarget(target);
  return h;
}

Tween FillAmount(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float d) {
  return Fade(target, std::move(get), std::move(set), to, d);
}

// Needs no getter: the start value is fixed now, whereas To reads it when the tween starts.
Tween Value(float from, float to, float d, std::function<void(float)> onValue) {
  TweenState& t = Make(TweenKind::Value, d);
  t.startF = from;
  t.endF = to;
  t.onValue = std::move(onValue);
  return Tween(&t);
}

// An interval of zero length, so the whole wait lies in the delay and the callback runs as its
// completion.
Tween DelayedCall(float delay, std::function<void()> cb, bool unscaledTime) {
  TweenState& t = Make(TweenKind::Interval, 0);
  // Both fields start equal, with a negative delay raised to 0.
  t.delay = t.delayLeft = std::max(0.0f, delay);
  t.unscaled = unscaledTime;
  t.onComplete = std::move(cb);
  return Tween(&t);
}

Tween Path(Transform* tr, std::span<const Vector3> points, float d, PathType type, int resolution) {
  TweenState* t = OnTransform(TweenKind::Path, tr, d, "Path");
  if (!t) return {};
  // Copied because a span does not own its points, and the caller's array may be gone before the
  // tween runs.
  t->points.assign(points.begin(), points.end());
  t->pathType = type;
  t->resolution = std::max(1, resolution);
  return Tween(t);
}

// Takes the start point explicitly, as there is no transform here to read it from.
float PathLength(const Vector3& start, std::span<const Vector3> points, PathType type, int resolution) {
  return TweenPath::Measure(start, points, type, resolution);
}

Tween PunchScale(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
  return Punch(t, TweenProperty::LocalScale, punch, d, vibrato, elasticity, "PunchScale");
}
Tween PunchPosition(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
  return Punch(t, TweenProperty::LocalPosition, punch, d, vibrato, elasticity, "PunchPosition");
}
// The punch is in Euler angles here, applied to the local rotation.
Tween PunchRotation(Transform* t, const Vector3& punch, float d, int vibrato, float elasticity) {
  return Punch(t, TweenProperty::LocalEuler, punch, d, vibrato, elasticity, "PunchRotation");
}

Tween ShakeScale(Transform* t, float d, const Vector3& s, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, TweenProperty::LocalScale, d, s, vibrato, randomness, fadeOut, "ShakeScale");
}
// The same strength on all three axes: 0.5 becomes {0.5, 0.5, 0.5}.
Tween ShakeScale(Transform* t, float d, float s, int vibrato, float randomness, bool fadeOut) {
  return ShakeScale(t, d, Vector3{s, s, s}, vibrato, randomness, fadeOut);
}
Tween ShakePosition(Transform* t, float d, const Vector3& s, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, TweenProperty::LocalPosition, d, s, vibrato, randomness, fadeOut, "ShakePosition");
}
Tween ShakeRotation(Transform* t, float d, const Vector3& s, int vibrato, float randomness, bool fadeOut) {
  return Shake(t, TweenProperty::LocalEuler, d, s, vibrato, randomness, fadeOut, "ShakeRotation");
}

// The state begins with duration 0 and no content.
Sequence NewSequence() { return Sequence(&Make(TweenKind::Sequence, 0)); }

int Kill(const Object* target, bool complete) { return TweenManager::Current().KillTarget(target, complete); }
int KillAll(bool complete) { return TweenManager::Current().KillAll(complete); }
bool IsTweening(const Object* target) { return TweenManager::Current().IsTweening(target); }
int ActiveCount() { return TweenManager::Current().ActiveCount(); }
void Reserve(int count) { TweenManager::Current().Reserve(count); }

}  // namespace dg::Tweens
