// SDK calls as JSON lines in the data folder; rewarded advertisements as the local overlay.
#include "framework/sdk/LocalPublisherSdk.h"

#include <chrono>
#include <fstream>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "framework/sdk/LocalRewardAdWindow.h"

namespace {
std::string UtcNow() {
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  // The time is floored to whole seconds because %S would otherwise print the clock's own
  // fraction; the milliseconds are then added with three digits, so 7 ms reads ".007".
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", std::chrono::floor<std::chrono::seconds>(now),
                     static_cast<int>(ms.count()));
}

nlohmann::json ToJson(const SdkParams& params) {
  nlohmann::json arr = nlohmann::json::array();
  // Each value is pushed as the type it holds, so numbers stay numbers in the JSON, and the order
  // of the parameters is kept.
  for (const SdkValue& v : params) std::visit([&arr](const auto& x) { arr.push_back(x); }, v);
  return arr;
}
}  // namespace

LocalPublisherSdk::LocalPublisherSdk(std::filesystem::path file) : file_(std::move(file)) {}

LocalPublisherSdk::~LocalPublisherSdk() {
  // The callbacks given to Play capture this object, so the window must drop them before it is
  // gone. The weak reference gives null when no window was shown or it no longer exists.
  if (LocalRewardAdWindow* w = window_.Get()) w->Abandon();
}

std::filesystem::path LocalPublisherSdk::file() const {
  return file_.empty() ? dg::Application::dataPath() / kFileName : file_;
}

void LocalPublisherSdk::TrackCustomEvent(std::string_view eventName, const SdkParams& params) {
  Append("customEvent", eventName, params, nullptr);
}

void LocalPublisherSdk::GameStart(std::string_view levelName) { Append("gameStart", levelName, {}, nullptr); }

void LocalPublisherSdk::GameEnd(std::string_view levelName, bool success) {
  nlohmann::json extra = {{"success", success}};
  Append("gameEnd", levelName, {}, &extra);
}

void LocalPublisherSdk::TotalLevels() { Append("totalLevels", "", {}, nullptr); }

void LocalPublisherSdk::AttributionEvent(std::string_view eventName) { Append("attribution", eventName, {}, nullptr); }

void LocalPublisherSdk::Append(std::string_view kind, std::string_view name, const SdkParams& params,
                               const nlohmann::json* extra) {
  // The ordered variant writes members as they were added: time, kind, name, params, then the
  // extras. An extra with one of those names would replace its value.
  nlohmann::ordered_json line;
  line["time"] = UtcNow();
  line["kind"] = kind;
  line["name"] = name;
  line["params"] = ToJson(params);
  if (extra)
    for (auto it = extra->begin(); it != extra->end(); ++it) line[it.key()] = it.value();

  const auto path = file();
  // The file is opened and closed for each event, so a changed data folder takes effect at once.
  // Binary mode keeps the line end a single '\n' on every platform.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << line.dump() << '\n';
  // Flushing pushes buffered text out before the test below, so a failed write is noticed as well
  // as a failed open.
  out.flush();
  if (!out) {
    // Analytics must never disturb play; say it once per run, not once per event.
    if (!reportedFailure_) dg::Log::Error("Cannot append analytics to " + path.string());
    reportedFailure_ = true;
  }
}

bool LocalPublisherSdk::IsRewardedAdReady() {
  const bool ready = adSettings.ready && !showing_;
  nlohmann::json extra = {{"ready", ready}};
  Append("rewardedAdReady", "", {}, &extra);
  return ready;
}

void LocalPublisherSdk::ShowRewardedAd(std::string_view placement, std::function<void()> onReward,
                                       std::function<void()> onFailed) {
  // Logged ahead of the checks, so a refused request leaves two lines: this one and the failure
  // with its reason.
  Append("rewardedAdShow", placement, {}, nullptr);
  // Tested first, so a second request leaves the running advertisement, its window and its
  // callbacks untouched.
  if (showing_) return FailRewardedAd(placement, "another advertisement is on screen", onFailed);
  if (!adSettings.ready) return FailRewardedAd(placement, "no advertisement loaded", onFailed);
  if (adSettings.failToShow) return FailRewardedAd(placement, "scripted failure", onFailed);
  LocalRewardAdWindow* window = LocalRewardAdWindow::Instance();
  if (!window) return FailRewardedAd(placement, "the overlay cannot be made", onFailed);
  window_ = window;
  // Set before Play, because the closing callback clears it; set afterwards, it would stay true if
  // the window closed within that call.
  showing_ = true;
  // The callbacks can run after this call returns, when the text behind the placement view may be
  // gone, so they capture their own copy.
  const std::string name(placement);
  window->Play(
      name, adSettings.seconds,
      [this, name, onReward = std::move(onReward)] {
        // The reward does not end the showing: showing_ stays true until the closing callback, so
        // a request made from onReward is refused.
        Append("rewardedAdReward", name, {}, nullptr);
        if (onReward) onReward();
      },
      [this, name](bool earned) {
        // Cleared before the closed event is raised, so a handler that asks for the next
        // advertisement is not refused because of this one.
        showing_ = false;
        nlohmann::json extra = {{"earned", earned}};
        Append("rewardedAdClosed", name, {}, &extra);
        if (adEvents.rewardedClosed) adEvents.rewardedClosed();
      });
}

void LocalPublisherSdk::FailRewardedAd(std::string_view placement, const char* reason,
                                       const std::function<void()>& onFailed) {
  nlohmann::json extra = {{"reason", reason}};
  Append("rewardedAdFailed", placement, {}, &extra);
  // The request's own callback runs before the shared event. Both run inside ShowRewardedAd, so
  // the caller must expect them before that call returns.
  if (onFailed) onFailed();
  if (adEvents.rewardedFailed) adEvents.rewardedFailed();
}

void LocalPublisherSdk::HideBanner() { Append("hideBanner", "", {}, nullptr); }
