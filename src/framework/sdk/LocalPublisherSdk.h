// The shipped SDK stand-in: every call becomes one JSON line appended to analytics.jsonl in
// the data folder, and a rewarded advertisement is the in-game overlay LocalRewardAdWindow,
// scripted by `adSettings`. Nothing leaves the machine.
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.h"
#include "framework/sdk/LocalAdSettings.h"
#include "framework/sdk/PublisherSdk.h"

class LocalRewardAdWindow;

class LocalPublisherSdk : public PublisherSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Appends to `file`; when empty, to analytics.jsonl in the data folder as it is at each call.
  explicit LocalPublisherSdk(std::filesystem::path file = {});
  // A showing still on screen ends without calling back.
  ~LocalPublisherSdk() override;

  LocalAdSettings adSettings;

  void TrackCustomEvent(std::string_view eventName, const SdkParams& params) override;
  void GameStart(std::string_view levelName) override;
  void GameEnd(std::string_view levelName, bool success) override;
  void TotalLevels() override;
  void AttributionEvent(std::string_view eventName) override;

  // Ready when the settings say so and no advertisement is on screen.
  bool IsRewardedAdReady() override;
  void ShowRewardedAd(std::string_view placement, std::function<void()> onReward,
                      std::function<void()> onFailed) override;
  void HideBanner() override;
  bool showing() const { return showing_; }

  std::filesystem::path file() const;

 protected:
  // Writes {"time", "kind", "name", "params"} plus `extra`'s members as one line.
  virtual void Append(std::string_view kind, std::string_view name, const SdkParams& params,
                      const nlohmann::json* extra);

 private:
  void FailRewardedAd(std::string_view placement, const char* reason, const std::function<void()>& onFailed);

  std::filesystem::path file_;
  bool reportedFailure_ = false;
  bool showing_ = false;
  dg::Weak<LocalRewardAdWindow> window_;
};
