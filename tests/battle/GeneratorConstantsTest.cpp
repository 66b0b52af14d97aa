// The prefab generators read the battle's layout and palette from a copy
// (tools/shared/battle_constants.json): a value changed on one side only fails here.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "battle/BasketView.h"
#include "framework/util/ColorPalette.h"
#include "levelmodel/map/BattleLayout.h"

namespace {

nlohmann::json ReadCopy() {
  // The path is built from the source folder, so the working directory does not matter. If the
  // file can't be read or is not valid JSON, parse throws and the calling test fails.
  std::ifstream in(DG_SOURCE_DIR "/tools/shared/battle_constants.json");
  return nlohmann::json::parse(in);
}

struct LayoutValue {
  const char* name;
  // One double field holds every constant whatever its own type; rounding to float is left to the
  // comparison.
  double value;
};
// Each value the generators read, under the game's own name.
constexpr LayoutValue kLayout[] = {
    {"kBoardMinX", BattleLayout::Exact::kBoardMinX},
    {"kBoardMaxX", BattleLayout::Exact::kBoardMaxX},
    {"kBoardMinZ", BattleLayout::Exact::kBoardMinZ},
    {"kBoardMaxZ", BattleLayout::Exact::kBoardMaxZ},
    {"kWallLeftX", BattleLayout::Exact::kWallLeftX},
    {"kWallRightX", BattleLayout::Exact::kWallRightX},
    {"kWallDownZ", BattleLayout::Exact::kWallDownZ},
    {"kWallTopZ", BattleLayout::Exact::kWallTopZ},
    {"kTurretSlots", BattleLayout::kTurretSlots},
    {"kTurretSpacing", BattleLayout::kTurretSpacing},
    {"kBasketWidth", BattleLayout::Exact::kBasketWidth},
    {"kBasketHeight", BattleLayout::Exact::kBasketHeight},
    {"kBasketWallHeight", BattleLayout::kBasketWallHeight},
    {"kTriggerMargin", BattleLayout::Exact::kTriggerMargin},
    {"fowardZ", BasketView::fowardZ},
    {"leftX", BasketView::leftX},
    {"rightX", BasketView::rightX},
};

TEST(GeneratorConstants, LayoutIsTheGames) {
  const nlohmann::json layout = ReadCopy().at("layout");
  // Equal sizes together with the lookup of each name below mean that both sides hold exactly the
  // same names. A constant added to the copy has to be added to kLayout too.
  EXPECT_EQ(layout.size(), std::size(kLayout)) << "the copy holds a value the game does not define";
  for (const LayoutValue& v : kLayout) {
    ASSERT_TRUE(layout.contains(v.name)) << v.name;
    // Both sides are rounded to float first. A decimal such as 0.56 in the copy would otherwise
    // differ from a float constant 0.56f widened to double.
    EXPECT_EQ(layout.at(v.name).get<float>(), static_cast<float>(v.value)) << v.name;
  }
}

TEST(GeneratorConstants, PaletteIsTheGames) {
  const nlohmann::json colors = ReadCopy().at("colors");
  // This has to stop the test, because the loop indexes the game's tables by the copy's length.
  ASSERT_EQ(colors.size(), ColorPalette::kRgb.size());
  for (size_t i = 0; i < colors.size(); ++i) {
    // Entries are matched by position, so the copy must keep the game's colour order.
    EXPECT_EQ(colors[i].at("name").get<std::string>(), BattleLayout::kColorNames[i]) << i;
    // The text is compared exactly: six upper-case digits with leading zeros, so 0x00FF0A must be
    // written "#00FF0A".
    EXPECT_EQ(colors[i].at("rgb").get<std::string>(), fmt::format("#{:06X}", ColorPalette::kRgb[i])) << i;
  }
}

}  // namespace
