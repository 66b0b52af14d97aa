// What a sign-in day (or any reward) gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class RewardType : int32_t {
  Coin = 0,
  DragonCoin = 1,
  ADTicket = 2,
  EliminateProp = 3,
  ReducerProp = 4,
  SortProp = 5,
  AtkRangeProp = 6,
};

std::string_view EnumName(RewardType type);
// The value named `name`, whatever its letter case; nullopt for any other text.
std::optional<RewardType> ParseRewardType(std::string_view name);
