// The publisher's SDK as the game sees it: the analytics half (custom events, level reports,
// the total-levels event and attribution events), every call fire-and-forget, and the
// advertising half (rewarded advertisements with their events, the banner).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One boxed event parameter; enumerations travel as their numbers.
using SdkValue = std::variant<int64_t, double, std::string>;
using SdkParams = std::vector<SdkValue>;

class PublisherSdk {
 public:
  virtual ~PublisherSdk() = default;

  // A named custom event with its parameters, passed on unchanged. Never fails to the caller.
  virtual void TrackCustomEvent(std::string_view eventName, const SdkParams& params) = 0;
  // A level has started; `levelName` is "Level_" followed by the 1-based level number.
  virtual void GameStart(std::string_view levelName) = 0;
  // A level has ended, won (`success`) or lost.
  virtual void GameEnd(std::string_view levelName, bool success) = 0;
  // The total-levels event; it carries no arguments.
  virtual void TotalLevels() = 0;
  // A custom event of the attribution side, without parameters.
  virtual void AttributionEvent(std::string_view eventName) = 0;

  // The advertising events, without arguments, delivered on the main thread. The game
  // subscribes once at start-up; an empty handler is skipped.
  struct AdEvents {
    std::function<void()> rewardedClosed;    // a rewarded advertisement has closed (earned or not)
    std::function<void()> rewardedFailed;    // a requested rewarded advertisement could not show
    std::function<void()> fullScreenShown;   // an interstitial covers the game
    std::function<void()> fullScreenClosed;  // an interstitial has closed or failed to show
    std::function<void()> bannerLoaded;
  };
  AdEvents adEvents;

  // Whether a rewarded advertisement is loaded and can be shown now. An SDK without
  // advertisements never has one.
  virtual bool IsRewardedAdReady() { return false; }
  // Shows a rewarded advertisement under `placement`. `onReward` runs at most once, when the
  // player has earned the reward; the rewardedClosed event follows when it closes. When it
  // cannot show, `onFailed` (if set) runs and the rewardedFailed event follows; nothing else.
  virtual void ShowRewardedAd(std::string_view placement, std::function<void()> onReward,
                              std::function<void()> onFailed) {
    (void)placement;
    (void)onReward;
    if (onFailed) onFailed();
    if (adEvents.rewardedFailed) adEvents.rewardedFailed();
  }
  // Hides the banner, if one is shown.
  virtual void HideBanner() {}
};
