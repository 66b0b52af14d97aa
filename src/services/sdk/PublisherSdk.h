// The publisher's SDK as the game sees it: the analytics half (custom events, level reports,
// the total-levels event and attribution events). Every call is fire-and-forget.
#pragma once

#include <cstdint>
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
};
