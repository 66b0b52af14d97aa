// Splitting a sprite reference into its set and name, and logging one that cannot be found.
#include "engine/assets/SpriteRef.h"

#include <string>

#include "engine/assets/SpriteSet.h"
#include "engine/log/Log.h"

namespace dg::SpriteRef {

std::optional<Sprite> Resolve(std::string_view reference) {
  size_t slash = reference.rfind('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 == reference.size()) {
    Log::Error("Sprite reference \"" + std::string(reference) + "\" is not <set>/<name>");
    return std::nullopt;
  }
  auto set = SpriteSet::Open(reference.substr(0, slash));
  std::optional<Sprite> sprite = set ? set->Get(reference.substr(slash + 1)) : std::nullopt;
  if (!sprite) Log::Error("Sprite not found: " + std::string(reference));
  return sprite;
}

}  // namespace dg::SpriteRef
