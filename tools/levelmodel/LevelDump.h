// Builds a level the way the game does (fresh in-memory store, configuration from the asset
// root), runs a number of passenger requests with no car moving, and describes the result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

struct LevelDumpRequest {
  int32_t levelId = 0;
  int32_t requests = 0;
  bool doubleDragon = false;
};

// The document {"levelId", "mode", "allPersonAmount2", "cars", "groups", "passengers"}, or
// nullopt (with `error` set) when the map or configuration cannot be read. Needs the asset
// root set; resets the current engine.
std::optional<nlohmann::ordered_json> DumpLevel(const LevelDumpRequest& request, std::string* error);
