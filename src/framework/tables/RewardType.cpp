// The reward types' names, written and parsed (case-insensitively).
#include "framework/tables/RewardType.h"

#include <array>
#include <cctype>
#include <utility>

namespace {
// Converts reward types to names and back through one list that both directions scan, so a new
// enum value needs a row here. The declared size must match the rows: a spare element would be
// Coin with an empty name, and empty text would then parse as Coin.
constexpr std::array<std::pair<RewardType, std::string_view>, 7> kNames{{
    {RewardType::Coin, "Coin"},
    {RewardType::DragonCoin, "DragonCoin"},
    {RewardType::ADTicket, "ADTicket"},
    {RewardType::EliminateProp, "EliminateProp"},
    {RewardType::ReducerProp, "ReducerProp"},
    {RewardType::SortProp, "SortProp"},
    {RewardType::AtkRangeProp, "AtkRangeProp"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the casts.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

std::string_view EnumName(RewardType type) {
  for (const auto& [t, n] : kNames)
    if (t == type) return n;
  return "";
}

std::optional<RewardType> ParseRewardType(std::string_view name) {
  for (const auto& [t, n] : kNames)
    if (SameIgnoringCase(n, name)) return t;
  return std::nullopt;
}
