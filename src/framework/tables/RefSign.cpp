// Reads a sign-in day and pairs its reward types with their numbers.
#include "framework/tables/RefSign.h"

#include <charconv>

#include "engine/log/Log.h"

// Builds one day's reward list by splitting two cells and pairing them by position:
// "Coin,SortProp" with "50,2" becomes (Coin, 50) and (SortProp, 2). Lists of unequal length log an
// error and add no rewards, while an unknown name throws TableRowError.
void RefSign::LoadByLine(const std::map<std::string, std::string>& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Day = GetInt("Day");
  const auto types = SplitList(GetString("RewardType"));
  const auto nums = SplitList(GetString("RewardNum"));
  if (types.size() != nums.size()) {
    dg::Log::Error("error RefSign: Day " + std::to_string(Day) + " Rewards cannot be matched");
    return;
  }
  for (size_t i = 0; i < types.size(); ++i) {
    auto type = ParseRewardType(types[i]);
    if (!type) throw TableRowError("RewardType \"" + types[i] + "\" does not exist");
    int num = 0;
    auto [end, ec] = std::from_chars(nums[i].data(), nums[i].data() + nums[i].size(), num);
    // from_chars reads only a prefix, so "5x" yields 5 and is refused by the end check alone.
    if (ec != std::errc() || end != nums[i].data() + nums[i].size())
      throw TableRowError("RewardNum \"" + nums[i] + "\" is not an integer");
    RewardList.emplace_back(*type, num);
  }
}

const RefSign* RefSign::GetRef(int id) {
  auto it = cacheMap.find(id);
  if (it == cacheMap.end()) {
    dg::Log::Error("error RefSign key:" + std::to_string(id));
    return nullptr;
  }
  return &it->second;
}
