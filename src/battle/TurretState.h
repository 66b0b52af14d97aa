// The state of a turret slot.
#pragma once

#include <cstdint>

enum class TurretState : int32_t {
  None = 0,
  Lock = 1,       // the lock sign is shown, no basket is accepted
  Temporary = 2,  // unlocked; an unlock to Forever upgrades it
  WaitLock = 3,   // a lock was asked for while a basket was on the slot
  Forever = 4,    // unlocked
  Alert = 5,      // a turret stands on the slot and fires
};
