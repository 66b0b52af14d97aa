// What play changes in the model: cars into parks, shots, destroyed and removed passengers, the
// Sort booster and the revive.
#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "levelmodel/model/LevelInfo.h"
#include "levelmodel/util/ToolMgr.h"

namespace Varnel {

// Applies the moves of play to the level's state. A car takes a park, each shot uses up one of its
// seats, and the shot that empties it frees the park again. ClearColor and Revive both rewrite the
// per-colour passenger groups, one from the current group forward and the other backward, and keep
// currentPersonColorAmount in step. FuncSort only recolours passengers already in the lists. When
// no active park is free, the search here returns null and leaves the car as it was.
ParkInfo* LevelInfo::CarMoveOut(BusInfo& busInfo) {
  for (ParkInfo* park : parkInfoList) {
    if (!park->IsActive || park->CarInfo) continue;
    park->CarInfo = &busInfo;
    busInfo.State = BusState::InPark;
    UpdateCarWeight();
    return park;
  }
  return nullptr;
}

// Naming the park the car already holds is accepted and simply sets the same state again. A park
// held by another car is left alone and the search picks instead, so the result can be a different
// park or null.
ParkInfo* LevelInfo::CarMoveOut(BusInfo& busInfo, ParkInfo& park) {
  if (park.CarInfo && park.CarInfo != &busInfo) {
    dg::Log::Error("CarMoveOut: park " + std::to_string(park.ParkIndex) +
                   " still holds a car; the car takes the first free park");
    return CarMoveOut(busInfo);
  }
  park.CarInfo = &busInfo;
  busInfo.State = BusState::InPark;
  UpdateCarWeight();
  return &park;
}

void LevelInfo::BulletShoot(BusInfo& busInfo) {
  --busInfo.EmptySeatAmount;
  // The state must be None before RefreshPark runs, because ParkInfo::Refresh lets go of a car
  // only in that state.
  if (busInfo.EmptySeatAmount <= 0) {
    busInfo.State = BusState::None;
    busInfo.IsAcitve = false;
    busInfo.EmptySeatAmount = 0;
    RefreshPark();
  }
}

void LevelInfo::RefreshPark() {
  for (ParkInfo* park : parkInfoList) park->Refresh();
}

// The entry stays in its list; FuncSort and Revive both pass over inactive entries.
void LevelInfo::BulletAttackDragon(PersonInfo& info) {
  info.IsActive = false;
  info.IsBulletTarget = false;
}

void LevelInfo::ClearColor(ColorType color, int32_t count) {
  if (!IsCountedColor(color)) {
    dg::Log::Error("ClearColor: no such colour " + std::to_string(static_cast<int32_t>(color)));
    return;
  }
  auto ci = static_cast<size_t>(color);
  currentPersonColorAmount[ci] += count;  // the removed passengers count as created
  if (count < 1) return;
  std::vector<int32_t>* groups = GroupsOf(color);
  if (!groups) return;
  // Groups are used up from the current one onward. With groups 4, 3, 5, index 0 and count 6, the
  // first becomes 0, the second 1, and the third is untouched. The index itself does not move, and
  // any count left after the last group is dropped.
  for (size_t i = static_cast<size_t>(std::max(colorPersonIndexArr[ci], 0)); i < groups->size();) {
    int32_t a = (*groups)[i];
    if (a > count) {
      (*groups)[i] = a - count;
      return;
    }
    (*groups)[i] = 0;
    count -= a;
    ++i;
    if (count < 1) return;
  }
}

void LevelInfo::FuncSort() {
  ToolMgr::FetchMaxIndex(allWeight, colorTypeAmount, keepScratch_, rankScratch_);
  // This refers to the member buffer, so another ranking into keepScratch_ would change the order
  // in mid-use.
  const std::vector<int32_t>& order = keepScratch_;
  // An empty order would make order.size() - 1 wrap around and order[k] read out of bounds.
  if (order.empty()) return;
  std::vector<int32_t> counts(static_cast<size_t>(colorTypeAmount), 0);
  // Heads, end markers, hit passengers and those a bullet is already aimed at keep their colour.
  // Counting and recolouring must use this same test, or the counts would not match the visits.
  auto live = [&](const PersonInfo* p) {
    return !p->IsStart && !p->IsEnd && !p->IsBulletTarget && p->IsActive && IsCountedColor(p->Color);
  };
  for (const auto& list : personInfoList)
    for (const PersonInfo* p : list)
      if (live(p)) ++counts[static_cast<size_t>(p->Color)];

  size_t k = 0;
  // Hands out the counted colours in blocks, heaviest first, so the total per colour stays the
  // same. With weights 5, 9, 2 and counts 2, 1, 1, the live passengers become colours 1, 0, 0, 2.
  auto visit = [&](PersonInfo* p) {
    if (!live(p)) return;
    while (counts[static_cast<size_t>(order[k])] == 0 && k < order.size() - 1) ++k;
    --counts[static_cast<size_t>(order[k])];
    p->Color = static_cast<ColorType>(order[k]);
  };
  // Entries are visited interleaved across the dragons: 0 of each, then 1 of each, and so on.
  size_t longest = 0;
  for (const auto& list : personInfoList) longest = std::max(longest, list.size());
  for (size_t i = 0; i < longest; ++i)
    for (auto& list : personInfoList)
      if (i < list.size()) visit(list[i]);
}

void LevelInfo::Revive() {
  // At most one park is opened per revive, the first inactive one.
  for (ParkInfo* park : parkInfoList) {
    if (!park->IsActive) {
      park->IsActive = true;
      break;
    }
  }
  isRevive = true;

  std::vector<int32_t> back(static_cast<size_t>(colorTypeAmount), 0);
  for (auto& list : personInfoList) {
    // Active passengers and end markers leave the list, while heads and inactive entries stay.
    // Only passengers of a counted colour are noted in back, to be created again.
    std::erase_if(list, [&](PersonInfo* p) {
      if (!p->IsActive || p->IsStart) return false;
      if (!p->IsEnd && IsCountedColor(p->Color)) {
        --currentPersonColorAmount[static_cast<size_t>(p->Color)];
        ++back[static_cast<size_t>(p->Color)];
      }
      return true;
    });
  }

  for (int32_t c = 0; c < colorTypeAmount; ++c) {
    auto ci = static_cast<size_t>(c);
    if (back[ci] < 1) continue;
    std::vector<int32_t>* groups = GroupsOf(static_cast<ColorType>(c));
    auto groupAt = [&](int32_t i) { return (*groups)[static_cast<size_t>(i)]; };
    // The stored index is taken as one past the last group drawn from, so the walk starts one
    // before it, clamped to the list and moved back over empty groups.
    int32_t idx = colorPersonIndexArr[ci] - 1;
    if (groups) {
      idx = std::min(idx, static_cast<int32_t>(groups->size()) - 1);
      while (idx >= 0 && groupAt(idx) == 0) --idx;
    }
    if (!groups || idx < 0) {
      dg::Log::Error("复活索引错误:" + std::string(ColorTypeName(static_cast<ColorType>(c))));
      continue;
    }
    // Walk back over the last back[c] passengers created of this colour.
    int32_t a = groupAt(idx);
    // With groups 4, 3, 5, index 3 and 6 to return, the walk uses all 5 of the last group and 1 of
    // the middle one, ending with a = 2. The middle group becomes 3 - 2 = 1 and the index 1, so 1
    // + 5 passengers are due again.
    int32_t left = back[ci];
    while (left > 0) {
      --a;
      --left;
      if (a == 0) {
        --idx;
        while (idx >= 0 && groupAt(idx) == 0) --idx;
        if (idx < 0) break;
        a = groupAt(idx);
      }
    }
    // If the walk runs out of groups, creation restarts at group 0 with its full size.
    int32_t i = idx < 0 ? 0 : idx;
    (*groups)[static_cast<size_t>(i)] -= idx < 0 ? 0 : a;
    colorPersonIndexArr[ci] = i;
  }

  uiShowPersonAmount = static_cast<int32_t>(personInfoList.empty() ? 0 : personInfoList[0].size()) +
                       static_cast<int32_t>(personInfoList.size() > 1 ? personInfoList[1].size() : 0);
}

}  // namespace Varnel
