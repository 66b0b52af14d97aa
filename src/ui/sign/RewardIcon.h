// The picture of a reward on a tile. Sprite names live here and only here: a sprite of the
// "UI" set when the set has it, otherwise a plain badge in the reward's colour with a
// short label, so the tiles read well before the art arrives.
#pragma once

#include <string_view>

#include "framework/tables/RewardType.h"

namespace dg {
class Image;
class Text;
}  // namespace dg

class RewardIcon {
 public:
  static constexpr const char* kAtlas = "UI";
  // The plain badges, tinted in the reward's colour: round for coins, square for the rest.
  static constexpr const char* kBadgeAtlas = "Economy";
  static constexpr const char* kBadge = "badge";
  static constexpr const char* kRoundBadge = "badge_round";

  // "ticket_1" for ADTicket, "item_1" to "item_4" for the four props, empty for the others.
  static std::string_view SpriteName(RewardType type);
  // Shows `type` on `image`; `label` (may be null) carries the badge's label when there is
  // no sprite.
  static void Show(dg::Image* image, dg::Text* label, RewardType type);
};
