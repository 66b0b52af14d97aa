// Easing curves: map a tween's linear progress 0..1 to eased progress.
#pragma once

#include <optional>
#include <string_view>

namespace dg {

enum class Ease {
  Unset,  // the library default (OutQuad for tweens, Linear for sequences)
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

namespace Easing {
inline constexpr Ease kTweenDefault = Ease::OutQuad;

// Eased progress for `t` in 0..1. Every curve gives 0 at 0 and 1 at 1; Back and Elastic
// overshoot in between. `Unset` evaluates as the tween default.
float Evaluate(Ease ease, float t);
// "Linear", "InQuad", "OutBack"... (case-sensitive); nullopt for an unknown name.
std::optional<Ease> FromName(std::string_view name);
std::string_view Name(Ease ease);
}  // namespace Easing

}  // namespace dg
