// Which booster a reward of the tables grants, if any.
#pragma once

#include "framework/tables/RewardType.h"
#include "progression/props/PropType.h"

inline PropType PropOfReward(RewardType item) {
  switch (item) {
    case RewardType::EliminateProp: return PropType::Eliminate;
    case RewardType::ReducerProp: return PropType::Reducer;
    case RewardType::SortProp: return PropType::Sort;
    case RewardType::AtkRangeProp: return PropType::AtkRange;
    default: return PropType::None;
  }
}
