// Delayed calls as routines, the bad-asset log line, and writing reference JSON files safely.
#include "framework/util/ToolMgr.h"

#include <fstream>

#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"
#include "framework/core/CoDelegator.h"

namespace {
// Runs callbacks later as coroutines and does the logging and file writing behind the JSON
// helpers. The callback is taken by value, so the coroutine itself keeps it alive across the wait.
dg::Routine DelayRoutine(std::function<void()> callBack, float delayTime) {
  if (delayTime == 0) {
    co_await dg::NextFrame{};
  } else {
    co_await dg::WaitForSeconds{delayTime};
  }
  if (callBack) callBack();
}
}  // namespace

void ToolMgr::DelayCallBack(std::function<void()> callBack, float delayTime) {
  CoDelegator::StartRoutine(DelayRoutine(std::move(callBack), delayTime), "DelayCallBack");
}

void ToolMgr::LogBadAsset(std::string_view configKey, const char* why) {
  dg::Log::Error(std::string("Loader: ") + LocalAssetMgr::basic_refjson + std::string(configKey) +
                 " is not valid for its record: " + why);
}

void ToolMgr::WriteRefJsonFile(std::string_view keyName, const std::string& text) {
  const std::string relative = std::string(LocalAssetMgr::basic_refjson) + std::string(keyName);
  // A refused path ends the call before any directory or file is touched.
  if (!dg::AssetDb::IsSafePath(relative)) return;
  const auto path = dg::AssetDb::root() / (relative + ".txt");
  std::error_code ec;
  // This overload reports through ec instead of throwing; a missing directory then shows up as a
  // failed open.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a write error that appears only then still reaches the test
  // below.
  out.close();
  if (!out) {
    dg::Log::Error("WriteJson: cannot write " + path.string());
    return;
  }
  dg::Log::Message("Player data saved to: " + path.string());
}
