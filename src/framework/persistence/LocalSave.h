// The facade over the device's key-value store, with the game's encodings: bools as 1/0,
// lists as {"target":[...]}, dates in the round-trip form "o" or as tick counts.
//
// A stored list or tick count that no longer parses must not stop the game from starting:
// the read logs an error naming the key, returns the default, and copies the text to
// "<key>.corrupt" so that it is not lost.
#pragma once

#include <cstdint>
#include <limits>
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
  static int32_t GetInt(E obj, int32_t defaultValue) { return GetInt(std::string_view(EnumName(obj)), defaultValue); }
  template <class E>
  requires std::is_enum_v<E>
  static void SetInt(E obj, int32_t value) { SetInt(std::string_view(EnumName(obj)), value); }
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
  // Changes made while one lives reach the disk together or not at all: no flush in between
  // (a frame's end, a crash hook) can write a part of them.
  class Transaction {
   public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
  };
  static void DeleteAll();

  // The list under `key`; empty when the key is missing or empty. Text that is not a list
  // wrapper of T (another JSON shape, 1.5 for an int, a number out of T's range) is kept aside
  // like any unreadable value, and the list is empty.
  template <class T>
  static std::vector<T> GetList(std::string_view key) {
    std::string text = GetString(key, "");
    if (text.empty()) return {};
    try {
      const nlohmann::json j = nlohmann::json::parse(text);
      if (!j.is_object()) {
        KeepCorrupt(key, text, "list (not a {\"target\":[...]} object)");
        return {};
      }
      if (auto it = j.find("target"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) {
          KeepCorrupt(key, text, "list (its target is not an array)");
          return {};
        }
        for (const auto& e : *it)
          if (!ElementFits<T>(e)) {
            KeepCorrupt(key, text, "list (the element " + e.dump() + " is not of its kind or out of range)");
            return {};
          }
      }
      return j.get<Serialization<T>>().ToList();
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

 private:
  // Whether a list element can be read as a T without rounding or wrapping; records and
  // strings are left to their own readers, which throw on a wrong kind.
  template <class T>
  static bool ElementFits(const nlohmann::json& e) {
    if constexpr (std::is_enum_v<T>) {
      return ElementFits<std::underlying_type_t<T>>(e);
    } else if constexpr (std::is_same_v<T, bool>) {
      return e.is_boolean();
    } else if constexpr (std::is_integral_v<T>) {
      if (e.is_number_unsigned()) return e.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
      if (!e.is_number_integer()) return false;
      const int64_t v = e.get<int64_t>();
      return v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
             (v < 0 || static_cast<uint64_t>(v) <= static_cast<uint64_t>(std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
      return e.is_number();
    } else {
      return true;
    }
  }
};
