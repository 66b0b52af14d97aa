// Loads level maps from the "Refjson/LevelMap_<id>" text assets.
#pragma once

#include <optional>

#include "framework/core/Singleton.h"
#include "levelmodel/map/LayerTypeData.h"

class RefLevelMap : public Singleton<RefLevelMap> {
 public:
  // The map of map id `_level`; nullopt (with a logged error) when missing or broken.
  std::optional<LayerTypeData> LoaderLevel(int _level);

 private:
  friend class Singleton<RefLevelMap>;
  RefLevelMap() = default;
};
