// Decides which level events reach the analytics service: custom events stop above level 300,
// and the attribution side only hears of milestone levels.
#pragma once

#include <string_view>

#include "framework/sdk/PublisherSdk.h"

class TrackCustomEventMgr {
 public:
  static constexpr int kMaxEventLevel = 300;

  // Sends the custom event whatever the level.
  static void TrackCustomEvent(std::string_view eventName, const SdkParams& _objs);
  // Sends the custom event only for `level` (1-based) up to the cap.
  static void TrackCustomEvent(int level, std::string_view eventName, const SdkParams& _objs);
  // The milestone attribution event (if any), then the total-levels event up to the cap.
  static void LevelTotalEvent(int level);
  // "LevelComplete_<level>" to the attribution side when the level is a milestone.
  static void SingularLevelEvent(int level);
  static bool ShouldTrackLevel(int level);

  // A defeat: "Level_Fail" with the destroyed share floored to a multiple of 5, then the
  // SDK's level-failed report. `destroyedPercent` is 0 to 100.
  static void LevelFailEvent(int level, double destroyedPercent);
  // The defeat of the level being played, for the game-over window's lose layout: level
  // number = stored level index + 1, progress = the share of its balls destroyed.
  static void SendLevelFail();
  // floor(x / 5) * 5.
  static int FloorToPrevious5(double x);
};
