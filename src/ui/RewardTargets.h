// Where a won reward goes on the screen in front: the prop's button (battle screen in a battle,
// else the main screen), the ticket counter, or the coin pill (the sign-in window's while it is
// up); and the flight there, after which that counter shows the new value.
#pragma once

#include "framework/tables/RewardType.h"
#include "progression/props/PropType.h"

namespace dg {
class Transform;
}

namespace RewardTargets {

// The counter showing `item` now, or null when no open screen shows it.
dg::Transform* CounterOf(RewardType item);
// Flies `amount` of `item` from `from` to its counter; at each landing the counter shows its
// value again and bounces. Call it before the reward is granted, so the counter holds it back.
void Fly(RewardType item, int amount, const dg::Transform* from);
// The reward that stands for a prop (a prop with none: DragonCoin, which nothing counts).
RewardType ItemOf(PropType prop);

}  // namespace RewardTargets
