// The level dump behind dg-levelmodel.
#include "LevelDump.h"

#include <fmt/format.h>

#include "engine/assets/AssetDb.h"
#include "engine/core/Engine.h"
#include "levelmodel/LevelMgr.h"
#include "levelmodel/model/ColorData.h"

// Runs one level map through the level model and flattens the outcome into ordered JSON. The map
// text is parsed to LayerTypeData, LoadLevel builds a LevelInfo from it, and cars and groups are
// read off that object. Passengers take another route: they arrive through the CreateDragon event,
// so the handler must be added before loading and removed after the last request. A failed step
// returns nullopt and fills `error` only when the caller passed a pointer.
std::optional<nlohmann::ordered_json> DumpLevel(const LevelDumpRequest& request, std::string* error) {
  dg::Engine::Reset();  // a fresh engine has a fresh, empty in-memory store
  std::string mapName = fmt::format("Refjson/LevelMap_{}", request.levelId);
  auto text = dg::AssetDb::LoadText(mapName);
  if (!text) {
    if (error) *error = "level map " + mapName + " not found under " + dg::AssetDb::root().string();
    return std::nullopt;
  }
  auto map = LayerTypeData::FromJsonText(*text, mapName);
  if (!map) {
    if (error) *error = "level map " + mapName + " does not parse";
    return std::nullopt;
  }

  Varnel::LevelMgr* mgr = Varnel::LevelMgr::Instance();
  mgr->Init();
  // Checked after Init and before LoadLevel, so missing configuration ends in a message and not in
  // a half-built level.
  if (mgr->levelConfigData.is_null() || mgr->levelIndexDic.is_null()) {
    if (error) *error = "level configuration documents missing under " + dg::AssetDb::root().string() + "/refdata";
    return std::nullopt;
  }

  nlohmann::ordered_json passengers = nlohmann::ordered_json::array();
  // Added before LoadLevel so that passengers announced during loading are recorded as well as
  // those from the explicit requests.
  int32_t handle = mgr->CreateDragon.Add([&](Varnel::PersonInfo& p, bool first) {
    passengers.push_back(
        {{"color", static_cast<int32_t>(p.Color)}, {"dragon", first ? 0 : 1}, {"groupEnd", p.IsGroupEnd}});
  });
  std::shared_ptr<Varnel::LevelInfo> level = mgr->LoadLevel(*map, request.levelId, request.doubleDragon);
  for (int32_t i = 0; i < request.requests; ++i) level->CreateDragon();
  // The handler holds a reference to the local `passengers`, so it must be gone before that array
  // is moved from and the function returns.
  mgr->CreateDragon.Remove(handle);

  nlohmann::ordered_json doc;
  doc["levelId"] = request.levelId;
  doc["mode"] = Varnel::DifficultyModeTypeName(Varnel::LevelInfo::ModeForLevel(request.levelId));
  doc["allPersonAmount2"] = level->allPersonAmount2;
  nlohmann::ordered_json cars = nlohmann::ordered_json::array();
  for (const Varnel::BusInfo* car : level->carInfoList) {
    cars.push_back({{"uuid", car->UUID},
                    {"size", static_cast<int32_t>(car->Size)},
                    {"seats", car->SeatAmount},
                    {"path", car->Path},
                    {"color", static_cast<int32_t>(car->color)},
                    {"isCarPark", car->isCarPark},
                    {"isTransport", car->IsTransportCar}});
  }
  doc["cars"] = std::move(cars);
  // Keyed by the colour's integer value as a string; colours without groups are left out.
  nlohmann::ordered_json groups = nlohmann::ordered_json::object();
  for (const auto& [color, sizes] : level->colorPersonAmountArr)
    if (!sizes.empty()) groups[std::to_string(static_cast<int32_t>(color))] = sizes;
  doc["groups"] = std::move(groups);
  doc["passengers"] = std::move(passengers);
  return doc;
}
