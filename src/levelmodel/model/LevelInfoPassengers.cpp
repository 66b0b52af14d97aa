// The passenger sequence: each request may release one group, whose colour is drawn by weight
// from waiting cars, parked cars and the colours already in the chains, with hard draws at the
// difficulty mode's progress windows.
#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "levelmodel/model/LevelInfo.h"
#include "levelmodel/random/RandomMgr.h"
#include "levelmodel/util/ToolMgr.h"

namespace Varnel {

// Creates passengers in groups of one colour and deals them to the lists. CreateDragon raises the
// wanted total by one, and CreatePerson draws groups until the lists reach it, so a large group
// also covers later requests. For each draw GetPersonColor recomputes the parking and sort weights
// but takes carWeight as UpdateCarWeight last left it, then RandomByWeight picks the colour. When
// the counted passengers reach allPersonAmount2, each list is closed with an end marker.
std::vector<int32_t>* LevelInfo::GroupsOf(ColorType color) {
  auto it = colorPersonAmountArr.find(color);
  return it == colorPersonAmountArr.end() ? nullptr : &it->second;
}

int32_t LevelInfo::PlayDepthWeight(int32_t depth) const {
  int64_t i = static_cast<int64_t>(depth) - 1;
  // Depth counts from 1: with weights 20, 10, 10, 1, 1, 1, depth 1 gives 20, depth 3 gives 10 and
  // depth 7 falls back to 1.
  if (i < 0 || i >= static_cast<int64_t>(carWeightList.size())) return 1;
  int32_t w = carWeightList[static_cast<size_t>(i)];
  return w == 0 ? 1 : w;
}

void LevelInfo::CreateDragon() {
  if (personInfoList.empty()) return;
  const auto& first = personInfoList[0];
  // CreatePerson closes the lists in one pass, so list 0 speaks for them all. Returning here keeps
  // uiShowPersonAmount from growing after the end.
  if (!first.empty() && first.back()->IsEnd) return;
  ++uiShowPersonAmount;
  CreatePerson();
}

int32_t LevelInfo::PassengersLeft() const {
  if (personInfoList.empty()) return 0;
  const auto& first = personInfoList[0];
  if (!first.empty() && first.back()->IsEnd) return 0;
  // Summed afresh because curCreatePersonAmount is set before a call adds its groups and so lags
  // behind them.
  const int32_t counted = std::accumulate(currentPersonColorAmount.begin(), currentPersonColorAmount.end(), 0);
  return std::max(allPersonAmount2 - counted, 0);
}

int32_t LevelInfo::PassengersBeforeList(size_t list) const {
  if (list >= personInfoList.size()) return -1;
  if (personInfoList.size() < 2) return 0;
  // As CreatePerson deals them: list 0 takes a passenger while it is not the longer one.
  const auto len0 = static_cast<int32_t>(personInfoList[0].size());
  const auto len1 = static_cast<int32_t>(personInfoList[1].size());
  // With lengths 5 and 3, two passengers go to list 1 before list 0 gets one. With 3 and 5, list 1
  // waits for three, the extra one because a tie goes to list 0.
  if (list == 0) return std::max(len0 - len1, 0);
  return len1 >= len0 ? len1 - len0 + 1 : 0;
}

void LevelInfo::CreatePerson() {
  if (personInfoList.empty()) return;
  int32_t counted = std::accumulate(currentPersonColorAmount.begin(), currentPersonColorAmount.end(), 0);
  curCreatePersonAmount = counted;
  if (counted >= allPersonAmount2) {
    for (auto& list : personInfoList) {
      // A list that already has its marker is skipped, so repeated calls do not add a second one.
      if (!list.empty() && list.back()->IsEnd) continue;
      PersonInfo& end = CreatePersonInfo();
      end.IsEnd = true;
      list.push_back(&end);
    }
    return;
  }

  // These references and the local lengths are kept across the listener calls below, so a listener
  // must not resize personInfoList or change its lists.
  std::vector<PersonInfo*>& list0 = personInfoList[0];
  std::vector<PersonInfo*>* list1 = personInfoList.size() > 1 ? &personInfoList[1] : nullptr;
  size_t len0 = list0.size();
  size_t len1 = list1 ? list1->size() : 0;
  // With 10 wanted and 8 held, a group of 6 brings the lists to 14, and the next four requests
  // create nothing. The max keeps a negative amount from becoming a huge unsigned number.
  while (len0 + len1 < static_cast<size_t>(std::max(uiShowPersonAmount, 0))) {
    ColorType c = GetPersonColor();
    auto ci = static_cast<size_t>(c);
    std::vector<int32_t>* groups = GroupsOf(c);
    int32_t k = colorPersonIndexArr[ci];
    if (!groups || k < 0 || static_cast<size_t>(k) >= groups->size()) {
      // Only inconsistent counts get here; stopping keeps the lists as they are.
      dg::Log::Error(
          fmt::format("Level {}: no passenger group left for colour {} (group {})", LevelID, ColorTypeName(c), k));
      return;
    }
    int32_t g = (*groups)[static_cast<size_t>(k)];
    // An empty group is used up and the colour is drawn again, so the next group may have another
    // colour.
    if (g == 0) {
      ++colorPersonIndexArr[ci];
      continue;
    }
    // The whole group is counted before its first passenger is announced, so a listener that calls
    // PassengersLeft sees the group as already released.
    currentPersonColorAmount[ci] += g;
    ++colorPersonIndexArr[ci];

    bool first = true;
    for (int32_t n = 0; n < g; ++n) {
      // Lengths are compared only when both lists hold something; until then first stays true.
      // Lengths 4 and 3 deal four passengers to lists 1, 0, 1, 0.
      if (len1 >= 1 && len0 >= 1) first = len0 <= len1;
      PersonInfo& p = CreatePersonInfo();
      p.Color = c;
      p.IsGroupEnd = n == g - 1;
      if (first || !list1) {
        list0.push_back(&p);
        ++len0;
      } else {
        list1->push_back(&p);
        ++len1;
      }
      if (createDragonEvent) createDragonEvent->Invoke(p, first);
    }
  }
}

ColorType LevelInfo::GetPersonColor() {
  // Position i in the weights stands for colour i, so the values are simply 0, 1, 2 and so on,
  // rebuilt when the number of colours changes.
  if (colorValues_.size() != allWeight.size()) {
    colorValues_.resize(allWeight.size());
    for (size_t i = 0; i < colorValues_.size(); ++i) colorValues_[i] = static_cast<int32_t>(i);
  }
  UpdateParkingWeight();
  UpdateSortWeight();
  for (size_t i = 0; i < allWeight.size(); ++i) {
    // Car weight 40, two empty parked seats at 10 and three passengers in the chains at 10 give 40
    // + 20 - 30 = 30. A negative result or a fully released colour becomes 0. RandomByWeight
    // zeroes entries in place, so the weights are rebuilt for each draw.
    int32_t w = carWeight[i] + parkingWeight[i] - sortWeight[i];
    if (w < 0 || currentPersonColorAmount[i] >= colorPersonArr[i]) w = 0;
    allWeight[i] = w;
  }
  return static_cast<ColorType>(RandomByWeight(colorValues_, allWeight));
}

void LevelInfo::UpdateParkingWeight() {
  std::fill(parkingWeight.begin(), parkingWeight.end(), 0);
  for (const ParkInfo* park : parkInfoList) {
    const BusInfo* car = park->CarInfo;
    if (!park->IsActive || !car || car->EmptySeatAmount <= 0 || !IsCountedColor(car->color)) continue;
    parkingWeight[static_cast<size_t>(car->color)] += parkWeight * car->EmptySeatAmount;
  }
}

void LevelInfo::UpdateSortWeight() {
  std::fill(sortWeight.begin(), sortWeight.end(), 0);
  // The sum is later subtracted, so colours crowding the chains become less likely; a
  // dragonSortWeight of 0 switches this off.
  for (const auto& list : personInfoList)
    for (const PersonInfo* p : list)
      if (!p->IsStart && !p->IsEnd && p->IsActive && IsCountedColor(p->Color))
        sortWeight[static_cast<size_t>(p->Color)] += dragonSortWeight;
}

void LevelInfo::UpdateCarWeight() {
  std::fill(carWeight.begin(), carWeight.end(), 0);
  for (BusInfo* car : carInfoList) ProcessCar(*car);
}

// Adds to carWeight, so the caller must clear it first, as UpdateCarWeight does.
void LevelInfo::ProcessCar(BusInfo& busInfo) {
  if (busInfo.State != BusState::Idle || busInfo.IsTransportCar) return;
  // A zero Path makes GetPath measure again instead of returning the stored depth. Blockers whose
  // Path is still set contribute that stored value.
  busInfo.Path = 0;
  int32_t d = GetPath(busInfo);
  if (busInfo.isCarPark) {
    if (const CarParkItemInfo* park = GetCarpark(busInfo.CarparkIndex))
      d = SaturatingAdd(d, park->ForwardCarCount(&busInfo));
  }
  // Stored with the car park queue included, so cars blocked by this one count the queue as well:
  // depth 2 with 3 cars ahead becomes 5.
  busInfo.Path = d;
  if (IsCountedColor(busInfo.color))
    carWeight[static_cast<size_t>(busInfo.color)] += PlayDepthWeight(d) * busInfo.EmptySeatAmount;
}

int32_t LevelInfo::RandomByWeight(const std::vector<int32_t>& values, std::vector<int32_t>& weights) {
  if (values.size() != weights.size()) {
    dg::Log::Warning("随机选择输入不合法: values.length != weights.length");
    return 0;
  }
  bool hard = GetLevelProgressByCar();  // evaluated always: a window is used up even in revive mode
  if (hard && !isRevive) {
    // The least wanted colour that is still wanted.
    size_t cand = 0;
    // Weights 0, 7, 3, 5 leave only position 2. If they are all zero, cand stays 0 and the
    // fallback below decides.
    for (size_t i = 0; i < weights.size(); ++i)
      if (weights[i] > 0 && (weights[cand] == 0 || weights[i] < weights[cand])) cand = i;
    for (size_t i = 0; i < weights.size(); ++i)
      if (i != cand) weights[i] = 0;
  } else {
    // With 6 colours and a randomWeightMinCount of 2, four positions are asked for; those not in
    // keepScratch_ lose their weight.
    ToolMgr::FetchMaxIndex(weights, colorTypeAmount - randomWeightMinCount, keepScratch_, rankScratch_);
    for (size_t i = 0; i < weights.size(); ++i)
      if (std::find(keepScratch_.begin(), keepScratch_.end(), static_cast<int32_t>(i)) == keepScratch_.end())
        weights[i] = 0;
  }

  if (std::all_of(weights.begin(), weights.end(), [](int32_t w) { return w == 0; })) {
    // With no weight left, the choice is made among colours that still have passengers to release.
    owedScratch_.clear();
    for (int32_t c = 0; c < colorTypeAmount; ++c) {
      const std::vector<int32_t>* groups = GroupsOf(static_cast<ColorType>(c));
      if (groups && !groups->empty() &&
          currentPersonColorAmount[static_cast<size_t>(c)] < colorPersonArr[static_cast<size_t>(c)])
        owedScratch_.push_back(c);
    }
    if (!owedScratch_.empty())
      return owedScratch_[static_cast<size_t>(
          RandomMgr::RangeWithMax(0, static_cast<int32_t>(owedScratch_.size()) - 1))];
  }

  double r = RandomMgr::RandomDouble();
  int32_t total = std::accumulate(weights.begin(), weights.end(), 0);
  float threshold = static_cast<float>(total) * static_cast<float>(r);
  int32_t acc = 0;
  // The walk runs from the last colour down. Weights 5, 0, 3 with r = 0.25 give threshold 2 and
  // pick position 2; r = 0.5 gives 4 and picks position 0. Reversing it would map the same r to
  // other colours.
  for (size_t i = weights.size(); i-- > 0;) {
    acc += weights[i];
    if (threshold <= static_cast<float>(acc)) return values[i];
  }
  return 0;
}

bool LevelInfo::GetLevelProgressByCar() {
  int32_t waiting = 0;
  for (const BusInfo* car : carInfoList)
    if (car->IsAcitve && car->State == BusState::Idle) ++waiting;
  auto n = static_cast<int32_t>(carInfoList.size());
  if (hardPoints.empty()) return false;
  // With 20 cars and 12 waiting, progress is about 40. Without cars 0 / 0 is NaN, which fails both
  // comparisons below, so no window fires.
  float progress = static_cast<float>(n - waiting) / static_cast<float>(n) * 100.0f;
  for (size_t i = 0; i < hardPoints.size(); ++i) {
    auto id = static_cast<int32_t>(i);
    if (std::find(hardPointsIndexs.begin(), hardPointsIndexs.end(), id) != hardPointsIndexs.end()) continue;
    const HardPoint& w = hardPoints[i];
    // Both ends are inclusive. At exactly 15 the windows 10 to 15 and 15 to 20 both match; the
    // first unused one is taken, leaving the other for a later draw.
    if (static_cast<float>(w[0]) <= progress && progress <= static_cast<float>(w[1])) {
      dg::Log::Message(fmt::format("触发卡点: [{}, {}]", w[0], w[1]));
      hardPointsIndexs.push_back(id);
      return true;
    }
  }
  return false;
}

}  // namespace Varnel
