// The easing curves and their names.
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"

namespace dg::Easing {

namespace {

// Computes eased progress from linear progress with one formula per curve, and converts curves to
// and from their names. Evaluate settles the end points first, so the formulas only handle values
// strictly between 0 and 1. The three bounce curves share OutBounce, and the name functions rely
// on kNames having the order of the Ease enum. This constant makes the Back curves overshoot by
// about 10 percent.
constexpr float kBack = 1.70158f;
// InOutBack draws each half at half height, which would halve the overshoot. The larger factor,
// about 2.595, brings it back to roughly 10 percent.
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of the same steepness, which meet at height 1 where t is 1/d, 2/d and 2.5/d. This
// works because n equals d squared. For t = 0.5 the second applies: 0.5 - 0.5455 = -0.0455,
// squared and times n is 0.0156, plus 0.75 gives 0.7656.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The position of a name is the numeric value of its enumerator, so a new curve must go in at the
// same place here and in Ease, with the array size raised.
constexpr std::array<std::string_view, 32> kNames = {
    "Unset",      "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",
    "InCubic",    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",
    "InOutQuint", "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",
    "OutBack",    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

}  // namespace

float Evaluate(Ease ease, float t) {
  // The end points are exact for every curve, so a finished tween lands on its end value.
  if (t <= 0) return 0;
  // Some formulas only come close to the ends: InExpo would give 2^-10, about 0.001, at 0.
  if (t >= 1) return 1;
  using Mathf::PI;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * PI * 0.5f);
    case Ease::OutSine: return std::sin(t * PI * 0.5f);
    case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1);
    case Ease::InQuad: return t * t;
    // Shares the OutQuad formula and has to stay in step with kTweenDefault.
    case Ease::Unset:
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      float u = 1 - t;
      // The factor makes both halves meet at 0.5: 4 * 0.5^3 = 0.5. The quartic and quintic
      // versions need 8 and 16 for the same reason.
      return t < 0.5f ? 4 * t * t * t : 1 - 4 * u * u * u;
    }
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      float u = 1 - t;
      return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
    }
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = 1 - t;
      return 1 - u * u * u * u * u;
    }
    case Ease::InOutQuint: {
      float u = 1 - t;
      return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u;
    }
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc:
      return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t)) : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      // u runs from 0 to 2 over the curve; the second half shifts it to -1..0, and both formulas
      // give 0.5 at the middle.
      float u = 2 * t;
      if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    // The sine repeats every 0.3 of t while the power of two grows to 1 at the end.
    case Ease::InElastic: return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * PI / 3));
    case Ease::OutElastic: return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * PI / 3)) + 1;
    case Ease::InOutElastic: {
      constexpr float c = 2 * PI / 4.5f;
      return t < 0.5f ? -0.5f * std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)
                      : 0.5f * std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c) + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // The first half is a mirrored bounce and the second a plain one, each at half size: t = 0.25
    // gives 0.5 * (1 - OutBounce(0.5)), about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * (1 + OutBounce(2 * t - 1));
  }
  // Reached only by a value that is no enumerator, for instance from a cast; it then eases
  // linearly.
  return t;
}

std::optional<Ease> FromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view Name(Ease ease) {
  // A negative value becomes a huge size_t, so the one comparison below catches both ends.
  auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view{"Unset"};
}

}  // namespace dg::Easing
