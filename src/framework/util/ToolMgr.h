// Small helpers shared across the game: delayed calls and the JSON load and write helpers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/assets/LocalAssetMgr.h"
#include "framework/persistence/LocalSave.h"

class ToolMgr {
 public:
  // Calls `callBack` after `delayTime` seconds of game time, or on the next frame when the
  // delay is exactly 0. A null callback does nothing when the time comes.
  static void DelayCallBack(std::function<void()> callBack, float delayTime);

  // Reads a T from JSON: the text asset "Refjson/<configKey>" when `isTextAsset`, else the
  // store string under `configKey`. Nothing when the asset or key is missing or empty, and
  // nothing (error logged) when the text is not a T; a stored text that does not parse is
  // kept under "<configKey>.corrupt".
  template <class T>
  static std::optional<T> Loader(std::string_view configKey, bool isTextAsset) {
    std::string text;
    if (isTextAsset) {
      auto asset = LocalAssetMgr::Instance().Load_RefJson(configKey);
      if (!asset) return std::nullopt;
      text = std::move(*asset);
    } else {
      text = LocalSave::GetString(configKey, "");
      if (text.empty()) return std::nullopt;
    }
    try {
      return nlohmann::json::parse(text).get<T>();
    } catch (const nlohmann::json::exception& e) {
      if (isTextAsset) {
        LogBadAsset(configKey, e.what());
      } else {
        LocalSave::KeepCorrupt(configKey, text, std::string("JSON document (") + e.what() + ")");
      }
      return std::nullopt;
    }
  }

  // Writes `jsonObj` as indented JSON: to the store under `keyName`, or, with `SaveFile`
  // (an authoring aid), to "<asset root>/Refjson/<keyName>.txt".
  template <class T>
  static void WriteJson(const T& jsonObj, std::string_view keyName, bool SaveFile) {
    std::string text = nlohmann::json(jsonObj).dump(2);
    if (!SaveFile) {
      LocalSave::SetString(keyName, text);
    } else {
      WriteRefJsonFile(keyName, text);
    }
  }

 private:
  static void LogBadAsset(std::string_view configKey, const char* why);
  static void WriteRefJsonFile(std::string_view keyName, const std::string& text);
};
