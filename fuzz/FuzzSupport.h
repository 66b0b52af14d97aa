// What every harness shares: a quiet log, a fresh engine, and the shipped assets as root.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dgfuzz {

// Mutes the log's stderr and points the asset root at the shipped assets (once per process).
void Init();
// The fuzzer's bytes as text.
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// The bytes as a JSON document, or nothing when they are not one.
inline std::optional<nlohmann::json> Json(const uint8_t* data, size_t size) {
  try {
    return nlohmann::json::parse(Text(data, size));
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace dgfuzz
