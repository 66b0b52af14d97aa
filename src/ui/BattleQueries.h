// What the screens ask of the battle scene: whether a basket can be used now (Eliminate) and
// whether every turret slot is open (the revive offer's text). Start-up points these at the
// battle scene's manager; tests may answer for it. Unset: no basket is usable and slots remain.
#pragma once

#include <functional>

struct BattleQueries {
  static inline std::function<bool()> hasCanUseBasket;
  static inline std::function<bool()> hasUnlockFullTurret;

  static bool HasCanUseBasket() { return hasCanUseBasket && hasCanUseBasket(); }
  static bool HasUnlockFullTurret() { return hasUnlockFullTurret && hasUnlockFullTurret(); }
};
