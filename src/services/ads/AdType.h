// The reason for a rewarded advertisement; its name is also the placement passed to the SDK.
#pragma once

#include <cstdint>
#include <string_view>

enum class AdType : int32_t {
  None = 0,
  Relive = 1,
  UseEliminateProp = 2,
  UseReducerProp = 3,
  UseSortProp = 4,
  UseAtkRangeProp = 5,
  UseAddTurret = 6,
  SignInDoubleReward = 7,
  SignInAgainReward = 8,
  OpenChest = 9,
};

// The placement name ("Relive"); "None" for values outside the list.
std::string_view EnumName(AdType type);
