// Level map assets.
#include "progression/data/RefLevelMap.h"

#include <string>

#include "engine/assets/AssetDb.h"
#include "engine/log/Log.h"

std::optional<LayerTypeData> RefLevelMap::LoaderLevel(int _level) {
  const std::string path = "Refjson/LevelMap_" + std::to_string(_level);
  auto text = dg::AssetDb::LoadText(path);
  if (!text) {
    dg::Log::Error("Level map " + path + " is missing");
    return std::nullopt;
  }
  return LayerTypeData::FromJsonText(*text, path);
}
