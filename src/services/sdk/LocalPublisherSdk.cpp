// Analytics calls as JSON lines in the data folder.
#include "services/sdk/LocalPublisherSdk.h"

#include <chrono>
#include <fstream>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/log/Log.h"

namespace {
// Turns each analytics call into one JSON object on its own line. The public tracking methods
// differ only in the kind, name and extra members they hand to Append, which builds the line, then
// opens, writes and closes the file within the call. No file handle is kept between calls; the
// shared state is the configured path and the flag that limits error logging.
std::string UtcNow() {
  auto now = std::chrono::system_clock::now();
  // The remainder keeps only the part below one second: 12345 ms gives 345. The format pads it to
  // three digits, so 7 becomes 007.
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03d}Z", std::chrono::floor<std::chrono::seconds>(now),
                     static_cast<int>(ms.count()));
}

nlohmann::json ToJson(const SdkParams& params) {
  nlohmann::json arr = nlohmann::json::array();
  // The visitor pushes the type each variant holds, so integers stay integers and strings stay
  // strings in the JSON.
  for (const SdkValue& v : params) std::visit([&arr](const auto& x) { arr.push_back(x); }, v);
  return arr;
}
}  // namespace

LocalPublisherSdk::LocalPublisherSdk(std::filesystem::path file) : file_(std::move(file)) {}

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
  // An ordered object keeps the insertion order, where plain nlohmann::json would sort the keys.
  // Members of extra follow the four fixed ones; one with the same key would replace that value.
  nlohmann::ordered_json line;
  line["time"] = UtcNow();
  line["kind"] = kind;
  line["name"] = name;
  line["params"] = ToJson(params);
  if (extra)
    for (auto it = extra->begin(); it != extra->end(); ++it) line[it.key()] = it.value();

  const auto path = file();
  // Binary mode keeps the line end a single '\n' on Windows too.
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << line.dump() << '\n';
  // Forces buffered text out, so that a write error shows in the stream state tested next; a
  // failed open shows there as well.
  out.flush();
  if (!out) {
    // Analytics must never disturb play; say it once per run, not once per event.
    if (!reportedFailure_) dg::Log::Error("Cannot append analytics to " + path.string());
    reportedFailure_ = true;
  }
}
