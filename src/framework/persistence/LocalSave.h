// The facade over the device's key-value store, with the game's encodings: bools as 1/0,
// lists as {"target":[...]}, dates in the round-trip form "o" or as tick counts.
//
// A stored list or tick count that no longer parses must not stop the game from starting:
// the read logs an error naming the key, returns the default, and copies the text to
// "<key>.corrupt" so that it is not lost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/persistence/DateTime.h"
#include "framework/persistence/Serialization.h"

class LocalSave {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static void SetInt(std::string_view key, int32_t value);
  // Keyed by an enumeration value's name, given by an EnumName(value) found next to the enum.
  template <class E>
    requires std::is_enum_v<E>
  static int32_t GetInt(E obj, int32_t defaultValue) {
    return GetInt(std::string_view(EnumName(obj)), defaultValue);
  }
  template <class E>
    requires std::is_enum_v<E>
  static void SetInt(E obj, int32_t value) {
    SetInt(std::string_view(EnumName(obj)), value);
  }
  static float GetFloat(std::string_view key, float defaultValue);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static void SetString(std::string_view key, std::string_view value);
  // Stored as 1 or 0; reads true only for exactly 1.
  static bool GetBool(std::string_view key, bool defaultValue);
  static void SetBool(std::string_view key, bool value);
  static bool HasKey(std::string_view key);
  // Flushes the store to disk.
  static void SaveAll();
  static void DeleteAll();

  // The list under `key`; empty when the key is missing, empty, or does not parse.
  template <class T>
  static std::vector<T> GetList(std::string_view key) {
    std::string text = GetString(key, "");
    if (text.empty()) return {};
    try {
      return nlohmann::json::parse(text).get<Serialization<T>>().ToList();
    } catch (const nlohmann::json::exception& e) {
      KeepCorrupt(key, text, std::string("list (") + e.what() + ")");
      return {};
    }
  }
  template <class T>
  static void SetList(std::string_view key, const std::vector<T>& list) {
    SetString(key, nlohmann::json(Serialization<T>{list}).dump());
  }

  // The date stored in the round-trip form, or the minimum date when missing or unreadable.
  static DateTime GetDateTime(std::string_view key);
  static void SetDateTime(std::string_view key, const DateTime& value);
  // The date stored as a tick count, or the minimum date when missing or unreadable.
  static DateTime GetDate(std::string_view key);
  static void SetDate(std::string_view key, const DateTime& date);

  // Logs that the text under `key` is not a valid `what` and keeps it under "<key>.corrupt".
  static void KeepCorrupt(std::string_view key, std::string_view text, std::string_view what);
};
