// The files a level is built from, checked before it is built: its map (the visit's own one
// where theme0 names one) read by the strict reader and holding baskets, and its entry in the
// level configuration. (Its road is checked once it stands in the scene, by RoadCheck.)
#pragma once

#include <optional>
#include <string>

namespace LevelFiles {

// What keeps level index `level` from being built, naming the file; nullopt when it can be.
std::optional<std::string> Problem(int level);

}  // namespace LevelFiles
