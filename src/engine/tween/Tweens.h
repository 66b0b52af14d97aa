// Starting tweens: moves, rotations, scales, values through getters and setters, path moves,
// punches, shakes and sequences; and killing them by target.
//
// Every tween starts in the current frame's Tweens phase (or after its delay), reading its
// start value then, and runs on game time unless SetUpdate(true). Eases default to OutQuad
// (sequences: Linear). A tween on a transform, or with a target or link, is dropped without
// running any of its callbacks once that object is freed. A null transform logs an error and
// gives an empty handle.
#pragma once

#include <concepts>
#include <functional>
#include <span>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"

namespace dg {

class Transform;

namespace Tweens {

Tween Move(Transform* t, const Vector3& to, float duration);
Tween LocalMove(Transform* t, const Vector3& to, float duration);
// World rotation to the Euler angles `toEuler` (degrees), the short way round.
Tween Rotate(Transform* t, const Vector3& toEuler, float duration);
Tween LocalRotate(Transform* t, const Vector3& toEuler, float duration);
Tween RotateQuaternion(Transform* t, const Quaternion& to, float duration);
// Local scale.
Tween Scale(Transform* t, const Vector3& to, float duration);
Tween Scale(Transform* t, float to, float duration);

// Any value through a getter and a setter (opacity, fill amount, material parameters...).
Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
// Opacity and fill amount of `target` (a canvas group, an image...), which also gives the
// tween its lifetime and its kill-by-target identity.
Tween Fade(const Object* target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float to,
           float duration);
Tween FillAmount(const Object* target, std::function<float()> getFill, std::function<void(float)> setFill, float to,
                 float duration);
// The same for any object with alpha()/SetAlpha(float) (a canvas group), fillAmount()/
// SetFillAmount(float) (a filled image) or color()/SetColor(Color) (an image, a text).
template <class T>
requires std::derived_from<T, Object> && requires(T& t, float v) {
  { t.alpha() } -> std::convertible_to<float>;
  t.SetAlpha(v);
}
Tween Fade(T* target, float to, float duration) {
  if (!target) return {};
  return Fade(
      target, [target] { return static_cast<float>(target->alpha()); }, [target](float a) { target->SetAlpha(a); }, to,
      duration);
}
template <class T>
requires std::derived_from<T, Object> && requires(T& t, float v) {
  { t.fillAmount() } -> std::convertible_to<float>;
  t.SetFillAmount(v);
}
Tween FillAmount(T* target, float to, float duration) {
  if (!target) return {};
  return FillAmount(
      target, [target] { return static_cast<float>(target->fillAmount()); },
      [target](float f) { target->SetFillAmount(f); }, to, duration);
}
template <class T>
requires std::derived_from<T, Object> && requires(T& t, Color c) {
  { t.color() } -> std::convertible_to<Color>;
  t.SetColor(c);
}
Tween ColorTo(T* target, Color to, float duration) {
  if (!target) return {};
  Tween tw = To(std::function<Color()>([target] { return static_cast<Color>(target->color()); }),
                std::function<void(Color)>([target](Color c) { target->SetColor(c); }), to, duration);
  tw.SetTarget(target);
  return tw;
}

// A float from `from` to `to`, handed to `onValue` at every update.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
// Calls `cb` after `delay` seconds.
Tween DelayedCall(float delay, std::function<void()> cb, bool unscaledTime = false);

// World-space move from where the transform stands (when the tween starts) through `points`,
// at constant speed along the path. `resolution`: samples per curved segment.
Tween Path(Transform* t, std::span<const Vector3> points, float duration, PathType type = PathType::Linear,
           int resolution = 10);
// The length such a path would have.
float PathLength(const Vector3& start, std::span<const Vector3> points, PathType type = PathType::Linear,
                 int resolution = 10);

// Punch: swings from the current value towards value + punch and back, `vibrato` times,
// settling on the start value; `elasticity` (0..1) scales the swings past the start.
Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* t, const Vector3& punchEuler, float duration, int vibrato = 10, float elasticity = 1);
// Shake: random offsets up to `strength` (per axis), about `vibrato` per second, each turned up
// to `randomness` degrees from the opposite of the last; shrinking to 0 with `fadeOut`. Ends on
// the start value.
Tween ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);

// An empty sequence; fill it in the frame it was created.
Sequence NewSequence();

// Kills every tween whose target or link is `target`; returns how many.
int Kill(const Object* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* target);
// Tweens alive now (sequences count once).
int ActiveCount();
// Grows the pool so that `count` tweens run without allocating.
void Reserve(int count);

}  // namespace Tweens

}  // namespace dg
