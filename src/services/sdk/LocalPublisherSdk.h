// The shipped SDK stand-in: every analytics call becomes one JSON line appended to
// analytics.jsonl in the data folder. Nothing leaves the machine.
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "services/sdk/PublisherSdk.h"

class LocalPublisherSdk : public PublisherSdk {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // Appends to `file`; when empty, to analytics.jsonl in the data folder as it is at each call.
  explicit LocalPublisherSdk(std::filesystem::path file = {});

  void TrackCustomEvent(std::string_view eventName, const SdkParams& params) override;
  void GameStart(std::string_view levelName) override;
  void GameEnd(std::string_view levelName, bool success) override;
  void TotalLevels() override;
  void AttributionEvent(std::string_view eventName) override;

  std::filesystem::path file() const;

 private:
  // Writes {"time", "kind", "name", "params"} plus `extra`'s members as one line.
  void Append(std::string_view kind, std::string_view name, const SdkParams& params, const nlohmann::json* extra);

  std::filesystem::path file_;
  bool reportedFailure_ = false;
};
