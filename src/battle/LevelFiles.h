// The map a level is built from, checked before it is built: read by the strict reader and
// holding baskets. (Its road is checked once it stands in the scene, by RoadCheck.)
#pragma once

#include <optional>
#include <string>

namespace LevelFiles {

// What keeps level index `level`'s map from being built, naming the file; nullopt when it can be.
std::optional<std::string> MapProblem(int level);

}  // namespace LevelFiles
