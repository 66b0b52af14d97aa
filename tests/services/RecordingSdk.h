// The local SDK (its advertisement overlay included) remembering every call as one readable
// line instead of writing analytics.jsonl, for assertions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/sdk/LocalPublisherSdk.h"
#include "framework/sdk/PublisherSdkMgr.h"

namespace dgtest {

class RecordingSdk : public LocalPublisherSdk {
 public:
  // Installs a fresh recorder as the process's SDK and returns it (owned by the manager).
  static RecordingSdk& Install() {
    auto sdk = std::make_unique<RecordingSdk>();
    RecordingSdk& ref = *sdk;
    PublisherSdkMgr::Instance().Install(std::move(sdk));
    return ref;
  }

  void TrackCustomEvent(std::string_view eventName, const SdkParams& params) override {
    std::string line = "event " + std::string(eventName);
    for (const SdkValue& v : params) {
      line += ' ';
      if (auto* i = std::get_if<int64_t>(&v)) line += std::to_string(*i);
      else if (auto* d = std::get_if<double>(&v)) line += std::to_string(*d);
      else line += std::get<std::string>(v);
    }
    calls.push_back(line);
  }
  void GameStart(std::string_view levelName) override { calls.push_back("start " + std::string(levelName)); }
  void GameEnd(std::string_view levelName, bool success) override {
    calls.push_back((success ? "success " : "fail ") + std::string(levelName));
  }
  void TotalLevels() override { calls.push_back("total"); }
  void AttributionEvent(std::string_view eventName) override {
    calls.push_back("attribution " + std::string(eventName));
  }

  std::vector<std::string> calls;

 protected:
  // The advertising calls: "ad <kind> <name>" and the extra members, e.g. "ad rewardedAdClosed Relive earned=false".
  void Append(std::string_view kind, std::string_view name, const SdkParams&, const nlohmann::json* extra) override {
    std::string line = "ad " + std::string(kind);
    if (!name.empty()) line += " " + std::string(name);
    if (extra)
      for (auto it = extra->begin(); it != extra->end(); ++it)
        line += " " + it.key() + "=" + (it->is_string() ? it->get<std::string>() : it->dump());
    calls.push_back(line);
  }
};

}  // namespace dgtest
