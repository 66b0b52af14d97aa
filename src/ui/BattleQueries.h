// What the screens ask of the battle scene: whether a basket can be used now (Eliminate) and
// whether every turret slot is open (the revive offer's text). The battle scene answers by
// setting these; without one, no basket is usable and slots remain to unlock.
#pragma once

#include <functional>

struct BattleQueries {
  static inline std::function<bool()> hasCanUseBasket;
  static inline std::function<bool()> hasUnlockFullTurret;

  static bool HasCanUseBasket() { return hasCanUseBasket && hasCanUseBasket(); }
  static bool HasUnlockFullTurret() { return hasUnlockFullTurret && hasUnlockFullTurret(); }
};
