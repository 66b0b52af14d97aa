// One day of the sign-in calendar and its rewards.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "framework/tables/RefBase.h"
#include "framework/tables/RewardType.h"

class RefSign : public RefBase {
 public:
  static constexpr const char* ClassName = "RefSign";
  static inline std::map<int, RefSign> cacheMap;

  int Day = 0;
  std::vector<std::pair<RewardType, int>> RewardList;

  std::string GetFirstKeyName() const override { return "Day"; }
  // "RewardType" and "RewardNum" are comma-separated lists of equal length; reward names are
  // matched without regard to case. An unknown name or a bad number ends the table.
  void LoadByLine(const std::map<std::string, std::string>& _value, int _line) override;
  // The record of that day, or null with the error "error RefSign key:<id>".
  static const RefSign* GetRef(int id);
};
