// Level setup: conveyor, depths, car colours (drawn once per level and version, then stored),
// passenger groups and the tutorial overrides.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "levelmodel/model/ColorData.h"
#include "levelmodel/model/LevelInfo.h"
#include "levelmodel/random/RandomMgr.h"
#include "levelmodel/util/ToolMgr.h"

namespace Varnel {

namespace {

// The stored colour list ({"target":[...]}); empty when absent. A list that does not parse is
// logged and read as empty, so the colours are drawn again and the bad text is replaced.
std::vector<int32_t> ReadColorList(const std::string& key) {
  std::string text = dg::Engine::Current().store().GetString(key, "");
  if (text.empty()) return {};
  try {
    // A missing "target" key or a value of the wrong type throws a json exception too, so it ends
    // as an empty list just like broken text.
    return nlohmann::json::parse(text).at("target").get<std::vector<int32_t>>();
  } catch (const nlohmann::json::exception& e) {
    dg::Log::Error(fmt::format("Stored colour list {} is unreadable ({}); drawing the colours again", key, e.what()));
    return {};
  }
}

void WriteColorList(const std::string& key, const std::vector<int32_t>& list) {
  // The nested braces make the library build an object with one key, the shape ReadColorList
  // expects.
  nlohmann::json j = {{"target", list}};
  dg::Engine::Current().store().SetString(key, j.dump());
}

}  // namespace

// The order of the steps matters. The generator is seeded before any draw, and the per-colour
// arrays get their size before anything indexes them. SetCarPath comes before InitCar because a
// car's weight depends on its depth, and the passenger groups come last because they are cut from
// the seats of cars that already have a colour.
void LevelInfo::Init(int32_t _levelID, LevelConfig _config, bool doubleDragon) {
  RandomMgr::Init(_levelID);
  LevelID = _levelID;
  DifficultyModeType mode = ModeForLevel(_levelID);
  SetDifficultyMode(mode);
  dg::Log::Message("当前难度:" + DifficultyModeTypeName(mode));
  config = std::move(_config);
  colorTypeAmount = static_cast<int32_t>(ColorData::ColorDic.size());
  for (auto* arr : {&allWeight, &carWeight, &parkingWeight, &sortWeight, &currentPersonColorAmount, &colorPersonArr,
                    &colorPersonIndexArr})
    arr->assign(static_cast<size_t>(colorTypeAmount), 0);

  InitTransport();
  SetCarPath();
  InitCar();
  InitPerson(doubleDragon);
  hardPointsIndexs.clear();
  // Called for its side effect: the first call for a colour draws and stores its groups. The order
  // of SortColor therefore decides which draws each colour gets.
  for (ColorType c : ColorData::SortColor) GetAmountByColor(c);
  isRevive = false;
  if (_levelID == 0) {
    // The tutorial always plays the same groups, whatever the draws gave.
    colorPersonAmountArr = {
        {ColorType::Red, {10}},  {ColorType::Yellow, {6}}, {ColorType::LightBlue, {}}, {ColorType::Blue, {6}},
        {ColorType::Green, {4}}, {ColorType::Purple, {}},  {ColorType::Pink, {}},      {ColorType::Brown, {}},
    };
  }
}

void LevelInfo::InitTransport() {
  if (config.transport.empty()) return;
  transportInfo = std::make_unique<TransportInfo>();
  transportInfo->Init(this, config.transport);
}

void LevelInfo::SetCarPath() {
  for (BusInfo* car : carInfoList) car->Path = GetPath(*car);
}

// Guards the per-colour arrays, which have colorTypeAmount entries; check a colour here before
// using it as an index.
bool LevelInfo::IsCountedColor(ColorType color) const {
  auto n = static_cast<int32_t>(color);
  return n >= 0 && n < colorTypeAmount;
}

// Depth counts from 1, so depth 1 reads entry 0. A depth outside the list weighs 1, as depth 99
// does with a five-entry list. The 64-bit step keeps the subtraction from overflowing at the
// lowest depth.
int32_t LevelInfo::SetupDepthWeight(int32_t depth) const {
  int64_t i = static_cast<int64_t>(depth) - 1;
  return i >= 0 && i < static_cast<int64_t>(carWeightList.size()) ? carWeightList[static_cast<size_t>(i)] : 1;
}

// The weight is the depth weight times the seats: a 10-seat car at a depth of weight 3 adds 30 to
// its colour. The car's Path must be set by then.
void LevelInfo::GiveCarColor(BusInfo& car, ColorType c) {
  car.color = c;
  // A car without a usable colour has no weight entry; it is reported where seats are counted.
  if (IsCountedColor(c)) carWeight[static_cast<size_t>(c)] += SetupDepthWeight(car.Path) * car.SeatAmount;
}

// Colours come from the fixed tutorial list, the stored list or new draws, in that order of
// precedence. A stored list makes no draws, so the passenger groups then start earlier in the
// random sequence than in the build that drew the colours.
void LevelInfo::InitCar() {
  const std::string key = GetSaveKey(COLOR_CONFIG);
  std::vector<int32_t> list = ReadColorList(key);
  if (LevelID == 0) {
    list = {static_cast<int32_t>(ColorType::Green), static_cast<int32_t>(ColorType::Yellow),
            static_cast<int32_t>(ColorType::Blue), static_cast<int32_t>(ColorType::Red)};
  } else if (!list.empty() && list.size() < carInfoList.size()) {
    dg::Log::Error(fmt::format("Stored colour list {} has {} colours for {} cars; drawing the colours again", key,
                               list.size(), carInfoList.size()));
    // Clearing the list sends the code into the drawing branch, which also overwrites the stored
    // one. A list longer than the car list is kept and its extra entries are ignored.
    list.clear();
  }

  if (!list.empty()) {
    for (size_t i = 0; i < carInfoList.size(); ++i)
      GiveCarColor(*carInfoList[i], i < list.size() ? static_cast<ColorType>(list[i]) : ColorType::None);
  } else {
    std::vector<CarColorRange> ranges;
    for (size_t k = 0; k < config.carColor.size(); ++k) {
      std::string why;
      auto range = CarColorRange::FromEntry(config.carColor[k], &why);
      if (!range) {
        dg::Log::Error(fmt::format("Level {}: colour range {} is unusable ({}); it colours no car", LevelID, k, why));
        // Start 1 with End 0 matches no position. The placeholder keeps the later ranges at their
        // own index, which randomColorArr, randomColorNum and batchMap share.
        range = CarColorRange{1, 0, {}};
      }
      ranges.push_back(std::move(*range));
    }
    for (size_t k = 0; k < ranges.size(); ++k) {
      randomColorArr.push_back(ToolMgr::GetArrByLen(ColorData::SortColor, ranges[k].Range));
      randomColorNum.try_emplace(static_cast<int32_t>(k), 0);
    }
    for (size_t i = 0; i < carInfoList.size(); ++i) {
      ColorType c = GetCarColor(static_cast<int32_t>(i), ranges);
      list.push_back(static_cast<int32_t>(c));
      GiveCarColor(*carInfoList[i], c);
    }
    // Stored only after a draw, so the next build of the level reads these colours back.
    WriteColorList(key, list);
  }

  for (BusInfo* car : carInfoList) {
    if (!IsCountedColor(car->color)) {
      // No per-colour entry can hold these seats; leaving them out keeps the level finishable.
      dg::Log::Error(fmt::format("Level {}: car {} has no colour ({}); its seats are left out of the passenger counts",
                                 LevelID, car->UUID, static_cast<int32_t>(car->color)));
      continue;
    }
    allPersonAmount += car->SeatAmount;
    colorPersonArr[static_cast<size_t>(car->color)] += car->SeatAmount;
  }
  // LevelData::SetData takes its ball count from this copy of the total.
  allPersonAmount2 = allPersonAmount;
}

ColorType LevelInfo::GetCarColor(int32_t t, const std::vector<CarColorRange>& ranges) {
  // Percent position of the car, to the nearest integer with ties to even (12.5 -> 12).
  double p = std::nearbyint(static_cast<double>(t + 1) / static_cast<double>(carInfoList.size()) * 100.0);
  // The first range that holds the position wins, bounds included. The fifth of 8 cars is at 62.5,
  // rounded to 62, so it falls in a range of 51 to 100. A car outside the ranges gets None.
  size_t k = 0;
  for (; k < ranges.size(); ++k)
    if (ranges[k].Start <= p && p <= ranges[k].End) break;
  if (k == ranges.size()) return ColorType::None;

  auto key = static_cast<int32_t>(k);
  std::vector<ColorType>& batch = batchMap[key];
  const std::vector<ColorType>& allowed = randomColorArr[k];
  auto n = static_cast<int32_t>(allowed.size());
  if (n == 0) {
    dg::Log::Error(fmt::format("Level {}: colour range {} allows no colour", LevelID, k));
    return ColorType::None;
  }
  // Until the range has coloured n cars, a colour it already gave is drawn again, so with 3
  // allowed colours its first 3 cars all differ and later ones may repeat. The loop can end
  // because fewer than n colours are taken, which needs the allowed colours to be distinct. Each
  // redraw also shifts the later draws of the level.
  ColorType c = allowed[static_cast<size_t>(RandomMgr::RangeWithMax(0, n - 1))];
  while (std::find(batch.begin(), batch.end(), c) != batch.end() && randomColorNum[key] < n)
    c = allowed[static_cast<size_t>(RandomMgr::RangeWithMax(0, n - 1))];
  ++randomColorNum[key];
  batch.push_back(c);
  return c;
}

// Makes one list per dragon, each opening with a head marker that FuncSort and Revive leave in
// place.
void LevelInfo::InitPerson(bool doubleDragon) {
  personInfoList.emplace_back();
  if (doubleDragon) personInfoList.emplace_back();
  for (auto& list : personInfoList) {
    PersonInfo& head = CreatePersonInfo();
    head.IsStart = true;
    list.insert(list.begin(), &head);
  }
}

const std::vector<int32_t>& LevelInfo::GetAmountByColor(ColorType color) {
  auto found = colorPersonAmountArr.find(color);
  if (found != colorPersonAmountArr.end()) return found->second;
  // The entry is created even if no car has this colour, so an empty result is remembered and not
  // worked out again.
  std::vector<int32_t>& stored = colorPersonAmountArr[color];
  std::vector<int32_t> groups;
  for (const BusInfo* car : carInfoList) {
    if (car->color != color) continue;
    int32_t s = car->SeatAmount;
    while (s > 0) {
      // A draw is from 1 to the seats left, so the loop ends with exactly 0. A 10-seat car that
      // draws 4 and then 6 gives the groups 4, 6.
      int32_t g = RandomMgr::RangeWithMax(1, s);
      groups.push_back(g);
      s -= g;
    }
  }
  if (!groups.empty()) stored = std::move(groups);
  return stored;
}

}  // namespace Varnel
