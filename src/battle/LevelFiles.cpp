// Level maps and configurations checked before the battle is built on them.
#include "battle/LevelFiles.h"

#include "levelmodel/LevelMgr.h"
#include "progression/data/RefLevelMap.h"
#include "progression/level/LevelMgr.h"

namespace LevelFiles {

std::optional<std::string> Problem(int level) {
  const int mapId = LevelMgr::Instance().GetLevel(LevelMgr::ChangeLevel(level));
  const std::string path = RefLevelMap::PathAt(mapId, level);
  // The reader has logged what is wrong with the text.
  auto map = RefLevelMap::Instance().LoaderAt(mapId, level);
  if (!map) return "level map " + path + " is missing or damaged";
  // Nothing to clear: the level would never end.
  if (map->BasketTypeList.empty()) return "level map " + path + " holds no baskets";
  // Without one the cars have no colours and the level never ends.
  if (auto problem = Varnel::LevelMgr::Instance()->LevelConfigProblem(mapId, level))
    return "level configuration refdata/LevelConfig.json or refdata/theme0.json has no entry for map " +
           std::to_string(mapId) + ": " + *problem;
  return std::nullopt;
}

}  // namespace LevelFiles
