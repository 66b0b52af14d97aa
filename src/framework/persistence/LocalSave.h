// The facade over the device's key-value store, with the game's encodings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class LocalSave {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue);
  static void SetInt(std::string_view key, int32_t value);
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
};
