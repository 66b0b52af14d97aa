// Level event rules in front of the publisher SDK.
#include "progression/analytics/TrackCustomEventMgr.h"

#include <cmath>
#include <string>

#include "framework/sdk/PublisherSdkMgr.h"
#include "progression/level/LevelMgr.h"

namespace {
PublisherSdk& Sdk() { return PublisherSdkMgr::Instance().sdk(); }
}  // namespace

void TrackCustomEventMgr::TrackCustomEvent(std::string_view eventName, const SdkParams& _objs) {
  Sdk().TrackCustomEvent(eventName, _objs);
}

void TrackCustomEventMgr::TrackCustomEvent(int level, std::string_view eventName, const SdkParams& _objs) {
  if (level > kMaxEventLevel) return;
  Sdk().TrackCustomEvent(eventName, _objs);
}

void TrackCustomEventMgr::LevelTotalEvent(int level) {
  SingularLevelEvent(level);
  if (level <= kMaxEventLevel) Sdk().TotalLevels();
}

void TrackCustomEventMgr::SingularLevelEvent(int level) {
  if (ShouldTrackLevel(level)) Sdk().AttributionEvent("LevelComplete_" + std::to_string(level));
}

bool TrackCustomEventMgr::ShouldTrackLevel(int level) {
  if (level > 500) return false;
  if (level == 1) return true;
  if (level > 200) return level >= 230 && (level - 200) % 30 == 0;
  if (level < 2) return false;
  // Milestones thin out as players progress: steps of 2, then 3, 4 and finally 5 levels.
  int m = 2;
  for (int i = 0; m < 201; ++i) {
    if (m == level) return true;
    if (m > level) return false;
    m += i < 5 ? 2 : i < 10 ? 3 : i <= 14 ? 4 : 5;
  }
  return false;
}

void TrackCustomEventMgr::LevelFailEvent(int level, double destroyedPercent) {
  // Outside 0..100 (or not a number) the share means nothing; report the nearest bound.
  if (!(destroyedPercent >= 0)) destroyedPercent = 0;
  if (destroyedPercent > 100) destroyedPercent = 100;
  TrackCustomEvent(level, "Level_Fail", {int64_t{level}, int64_t{FloorToPrevious5(destroyedPercent)}});
  Sdk().GameEnd("Level_" + std::to_string(level), false);
}

int TrackCustomEventMgr::FloorToPrevious5(double x) { return static_cast<int>(std::floor(x / 5.0)) * 5; }

void TrackCustomEventMgr::SendLevelFail() {
  LevelMgr& mgr = LevelMgr::Instance();
  const int level = (mgr.levelInfo ? mgr.levelInfo->CurLevel() : 0) + 1;
  const int all = mgr.curData ? mgr.curData->AllBallCount : 0;
  // From the ball counts, not the float progress: 2 of 5 destroyed must report 40, not 35.
  const double destroyed = all > 0 ? (all - mgr.CurProductCount) * 100.0 / all : 0.0;
  LevelFailEvent(level, destroyed);
}
