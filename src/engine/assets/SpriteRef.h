// Resolves a sprite named by "<set path>/<sprite name>" ("Atlas/Common/btn_close"), as
// prefabs write it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace dg::SpriteRef {

// The sprite, or nullopt with a logged error naming the reference.
std::optional<Sprite> Resolve(std::string_view reference);

}  // namespace dg::SpriteRef
