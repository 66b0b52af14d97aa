// A PublisherSdk that remembers every call as one readable line, for assertions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/sdk/PublisherSdk.h"
#include "services/sdk/PublisherSdkMgr.h"

namespace dgtest {

class RecordingSdk : public PublisherSdk {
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
  void AttributionEvent(std::string_view eventName) override { calls.push_back("attribution " + std::string(eventName)); }

  std::vector<std::string> calls;
};

}  // namespace dgtest
