// One pooled tween or sequence as the manager runs it. Game code holds a Tween handle instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPath.h"

namespace dg {

class Transform;

enum class LoopType { Restart, Yoyo };

enum class TweenKind : uint8_t {
  Float,
  Vector2,
  Vector3,
  Color,  // through a getter and a setter
  Value,  // from/to float handed to a callback
  Move,
  LocalMove,
  Rotate,
  LocalRotate,
  Scale,
  Path,
  Punch,
  Shake,  // offsets on a transform property
  Sequence,
  Callback,
  Interval,
};

// The transform property a punch or a shake works on.
enum class TweenProperty : uint8_t { LocalPosition, LocalScale, LocalEuler };

template <class T>
struct TweenAccess {
  std::function<T()> get;
  std::function<void(T)> set;
};

struct TweenState {
  using Callback = std::function<void()>;
  struct Item {
    TweenState* tween = nullptr;  // null for a callback item
    float at = 0;
    Callback callback;
    bool fired = false;
  };

  // Hot fields first: one update reads the first cache lines of the state only.
  // Identity: the serial (the slot's generation) changes whenever the slot is released or
  // handed out again, so stale handles miss.
  uint32_t serial = 0;
  uint32_t slot = 0;

  TweenKind kind = TweenKind::Float;
  bool inUse = false;
  bool killed = false;
  bool playing = true;
  bool started = false;  // start values captured, OnStart delivered
  bool complete = false;
  bool unscaled = false;
  Ease ease = Ease::Unset;
  LoopType loopType = LoopType::Restart;
  int loops = 1;  // -1: forever
  int loopsDone = 0;
  float duration = 0;
  float delay = 0;
  float delayLeft = 0;
  float position = 0;            // time into the tween (all loops), after the delay
  TweenState* parent = nullptr;  // owning sequence

  // Lifetime: a tween whose target or link object is freed is killed before it touches it.
  std::shared_ptr<LifeToken> targetLife, linkLife;

  Transform* transform = nullptr;
  float startF = 0, endF = 0;
  Vector3 startV, endV;
  std::variant<std::monostate, TweenAccess<float>, TweenAccess<Vector2>, TweenAccess<Vector3>, TweenAccess<Color>>
      access;
  Callback onUpdate, onStepComplete, onComplete;  // checked on every update
  Quaternion startQ, endQ;
  Vector2 startV2, endV2;
  Color startC, endC;
  const void* targetId = nullptr;
  const void* linkId = nullptr;
  std::function<void(float)> onValue;

  // Path moves.
  std::vector<Vector3> points;
  TweenPath path;
  PathType pathType = PathType::Linear;
  int resolution = 10;
  float lookAhead = -1;  // fraction of the path ahead to look at; < 0: keep the rotation

  // Punch and shake.
  TweenProperty property = TweenProperty::LocalScale;
  Vector3 strength;
  int vibrato = 10;
  float elasticity = 1;
  float randomness = 90;
  bool fadeOut = true;
  std::vector<Vector3> offsets;  // shake waypoints, relative to the start value

  // Sequences.
  std::vector<Item> items;
  float lastInsertAt = 0;
  bool itemsSorted = false;

  Callback onStart, onKill;

  float FullDuration() const { return loops < 0 ? -1.0f : duration * static_cast<float>(loops); }
  // Whether handles and the manager still see it.
  bool Live() const { return inUse && !killed; }
  // Whether its target or link object has been freed.
  bool TargetGone() const { return (targetLife && !targetLife->alive) || (linkLife && !linkLife->alive); }
};

}  // namespace dg
