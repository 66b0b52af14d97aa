// Loads level maps from the "Refjson/LevelMap_<id>" text assets, and the maps of later visits
// that theme0 gives a document of their own ("Refjson/LevelMap_10_at81").
#pragma once

#include <optional>
#include <string>

#include "framework/core/Singleton.h"
#include "levelmodel/map/LayerTypeData.h"

class RefLevelMap : public Singleton<RefLevelMap> {
 public:
  // The map of map id `_level`; nullopt (with a logged error) when missing or broken.
  std::optional<LayerTypeData> LoaderLevel(int _level);
  // The map that map id `mapId` is played on at level index `levelIndex` (its own document
  // when theme0 gives that visit one), read and reported the same way.
  std::optional<LayerTypeData> LoaderAt(int mapId, int levelIndex);
  // The asset path of that map.
  static std::string PathAt(int mapId, int levelIndex);

 private:
  std::optional<LayerTypeData> LoaderPath(const std::string& path);

  friend class Singleton<RefLevelMap>;
  RefLevelMap() = default;
};
