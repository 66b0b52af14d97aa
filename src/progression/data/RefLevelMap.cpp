// Level map assets.
#include "progression/data/RefLevelMap.h"

#include <string>

#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"
#include "levelmodel/LevelMgr.h"

// Both loaders only build an asset path and pass it to LoaderPath, which reads the text and parses
// it; a missing asset ends there as nullopt.
std::optional<LayerTypeData> RefLevelMap::LoaderLevel(int _level) {
  return LoaderPath("Refjson/LevelMap_" + std::to_string(_level));
}

std::optional<LayerTypeData> RefLevelMap::LoaderAt(int mapId, int levelIndex) {
  return LoaderPath(PathAt(mapId, levelIndex));
}

// The level model chooses the document name, and LevelMgr compares that same name when it checks
// its cached level.
std::string RefLevelMap::PathAt(int mapId, int levelIndex) {
  return "Refjson/" + Varnel::LevelMgr::Instance()->MapDocument(mapId, levelIndex);
}

std::optional<LayerTypeData> RefLevelMap::LoaderPath(const std::string& path) {
  auto text = dg::AssetDb::LoadText(path);
  if (!text) {
    dg::Log::Error("Level map " + path + " is missing");
    return std::nullopt;
  }
  return LayerTypeData::FromJsonText(*text, path);
}
