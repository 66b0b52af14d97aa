// The boosters of a battle.
#pragma once

#include <cstdint>

enum class PropType : int32_t {
  None = 0,
  Eliminate = 1,
  Reducer = 2,
  Sort = 3,
  AtkRange = 4,
  Repel = 5,         // declared only: never granted, counted or used
  UnlockTurret = 6,  // never counted; only obtained through an advertisement
};
