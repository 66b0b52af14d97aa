// Rewards on their way to their counters: icons that fly from where a reward was won to the
// prop button, the ticket counter or the coin pill showing it, above every window.
//
// The reward is granted at once (stored, nothing waits on the flight); only its counter holds
// the amount back until the icons land, so the number there counts up as they arrive. Counters
// show their value minus Pending(item) and refresh in the landing action.
#pragma once

#include <array>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"
#include "framework/tables/RewardType.h"

namespace dg {
class Image;
class RectTransform;
class Transform;
}  // namespace dg

class RewardFlights : public Singleton<RewardFlights> {
 public:
  static constexpr int kPoolSize = 16;  // icons in the air at once; more land at once
  static constexpr int kMaxIconsPerReward = 5;
  static constexpr float kFlySeconds = 0.7f;
  static constexpr float kStagger = 0.09f;  // between the icons of one reward
  static constexpr float kIconSize = 150;   // canvas units of the 1080-wide reference
  static constexpr float kArcLift = 160;    // how far the path bows upwards, in canvas units

  using Landed = std::function<void()>;

  // Flies `amount` of `item` (one icon per unit, at most kMaxIconsPerReward, sharing the amount)
  // from the control `from` to the counter `to`; `landed` runs as each icon lands, after
  // Pending(item) went down by its share. Without a control to start or end at, the amount
  // lands at once. An amount of 0 flies one icon that holds nothing back.
  void Fly(RewardType item, int amount, const dg::Transform* from, dg::Transform* to, Landed landed);
  // The amount of `item` still in the air.
  int Pending(RewardType item) const;
  // Icons in the air now.
  int activeCount() const;

 private:
  friend class Singleton<RewardFlights>;
  RewardFlights() = default;

  struct Icon {
    dg::Weak<dg::RectTransform> rect;
    dg::Image* image = nullptr;
    dg::Tween tween;
    RewardType item = RewardType::Coin;
    int share = 0;
    Landed landed;
    bool busy = false;
  };

  Icon* FreeIcon();
  bool EnsurePool();
  void Land(Icon& icon);

  std::array<Icon, kPoolSize> icons_{};
  std::array<int, 7> pending_{};  // by RewardType
};
