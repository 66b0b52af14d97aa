// Reward pictures: sprite or plain badge.
#include "ui/sign/RewardIcon.h"

#include <string>

#include "engine/assets/AssetDb.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

namespace {
// Show draws a reward in one of two ways: with the picture named by SpriteName when that asset is
// found, otherwise as a plain badge with the colour and label from BadgeOf. Both ways set sprite,
// tint and label visibility anew, so the same image can go from one reward to another. BadgeOf
// also covers the types that have a sprite name, since their picture may not be found.
struct Badge {
  const char* color;
  const char* label;
};

Badge BadgeOf(RewardType type) {
  switch (type) {
    case RewardType::Coin: return {"#F6D02F", "$"};
    case RewardType::DragonCoin: return {"#8B5A2B", "D"};
    case RewardType::ADTicket: return {"#1E88E5", "AD"};
    case RewardType::EliminateProp: return {"#D7263D", "E"};
    case RewardType::ReducerProp: return {"#3FA34D", "R"};
    case RewardType::SortProp: return {"#7B3FC4", "S"};
    case RewardType::AtkRangeProp: return {"#F08A24", "A"};
  }
  return {"#9E9E9E", "?"};
}
}  // namespace

std::string_view RewardIcon::SpriteName(RewardType type) {
  switch (type) {
    case RewardType::ADTicket: return "ticket";
    case RewardType::EliminateProp: return "item_1";
    case RewardType::ReducerProp: return "item_2";
    case RewardType::SortProp: return "item_3";
    case RewardType::AtkRangeProp: return "item_4";
    default: return "";
  }
}

void RewardIcon::Show(dg::Image* image, dg::Text* label, RewardType type) {
  if (!image) return;
  const std::string name(SpriteName(type));
  // An empty name, as for coins, skips the asset lookup; EliminateProp looks for "Atlas/UI/item_1"
  // as a .png.
  const bool hasSprite = !name.empty() &&
                         dg::AssetDb::Resolve("Atlas/" + std::string(kAtlas) + "/" + name, {".png"}).has_value();
  if (hasSprite) {
    Util::SetSprite(image, name, kAtlas);
    // White clears the tint an earlier badge may have left on the image.
    image->SetColor(dg::Color::white());
    if (label) label->gameObject()->SetActive(false);
    return;
  }
  const Badge badge = BadgeOf(type);
  Util::SetSprite(image, type == RewardType::Coin ? kRoundBadge : kBadge, kBadgeAtlas);
  // A colour text that does not parse falls back to white, which leaves the badge untinted.
  image->SetColor(dg::Color::FromHex(badge.color).value_or(dg::Color::white()));
  if (label) {
    label->gameObject()->SetActive(true);
    label->SetText(badge.label);
  }
}
