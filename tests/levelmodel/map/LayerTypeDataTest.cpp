// Level map records: reading and writing the map documents.
#include "levelmodel/map/LayerTypeData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/EngineTest.h"

namespace {

// Feeds JSON text to LayerTypeData::FromJsonText and checks either the map that comes back or, on
// refusal, the empty result together with the error that reached the log. Writing is checked
// through ToJsonText, whose output is looked at as plain JSON and then read back for equality. The
// tables of bad documents share the fixture's log, so they clear it before each read.
class LayerTypeDataTest : public dgtest::EngineTest {};

// 10 has to arrive as ScaleType::Large and 4 as the battle's pink, while a null ConveyerData means
// no value at all rather than a default record.
TEST_F(LayerTypeDataTest, ReadsFieldsWithEnumerationsAsNumbers) {
  auto map = LayerTypeData::FromJsonText(R"({
    "BasketTypeList": [
      {"Pos": {"x": 1.5, "y": 0, "z": -3}, "Scale": {"x": 1, "y": 1, "z": 1}, "RotationY": 90,
       "ScaleType": 10, "ColorType": 4}
    ],
    "ParkingDataList": [{"Pos": {"x": 0, "y": 0, "z": -8}, "RotationY": 180}],
    "ConveyerData": null
  })",
                                         "test");
  // Stops the test here on failure, since reading through an empty optional below would be
  // undefined behaviour.
  ASSERT_TRUE(map.has_value());
  ASSERT_EQ(map->BasketTypeList.size(), 1u);
  const BasketArrangeData& b = map->BasketTypeList[0];
  EXPECT_EQ(b.Pos, SerializableVector3(1.5f, 0, -3));
  EXPECT_EQ(b.RotationY, 90);
  EXPECT_EQ(b.ScaleType, ScaleType::Large);
  EXPECT_EQ(b.ColorType, ::ColorType::pink);
  ASSERT_EQ(map->ParkingDataList.size(), 1u);
  EXPECT_EQ(map->ParkingDataList[0].RotationY, 180);
  EXPECT_EQ(map->ParkingDataList[0].Scale, SerializableVector3());  // absent member keeps its default
  EXPECT_FALSE(map->ConveyerData.has_value());
}

TEST_F(LayerTypeDataTest, WritesAndReadsBackTheSameMap) {
  LayerTypeData map;
  BasketArrangeData b;
  b.Pos = dg::Vector3(-2, 0.5f, -4);
  b.RotationY = 45;
  b.ScaleType = ScaleType::Medium;
  b.ColorType = ::ColorType::None;
  map.BasketTypeList = {b, b};
  map.ParkingDataList.push_back(BaseArrangeData{{0, 0, -9}, {1, 1, 1}, 0});
  map.ConveyerData = BaseArrangeData{{3, 0, -2}, {1, 1, 1}, 270};

  std::string text = map.ToJsonText();
  nlohmann::json j = nlohmann::json::parse(text);
  // The raw numbers are checked because a round trip alone would also pass if writer and reader
  // agreed on some other form, such as names.
  EXPECT_EQ(j["BasketTypeList"][0]["ScaleType"], 6);
  EXPECT_EQ(j["BasketTypeList"][0]["ColorType"], 999);
  auto back = LayerTypeData::FromJsonText(text, "round trip");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, map);
}

// The last text is valid JSON, but a string in ScaleType is reported in the same words as a syntax
// error.
TEST_F(LayerTypeDataTest, BrokenDocumentsLogAndYieldNothing) {
  struct Case {
    const char* text;
    const char* fragment;
  } cases[] = {
      {"{not json", "does not parse"},
      {"[1, 2]", "is not a JSON object"},
      {R"({"BasketTypeList": [{"ScaleType": "big"}]})", "does not parse"},
  };
  for (const Case& c : cases) {
    // The cases share one document name, so an error left from the case before could satisfy the
    // name check below.
    log.Clear();
    EXPECT_FALSE(LayerTypeData::FromJsonText(c.text, "LevelMap_x").has_value()) << c.text;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "LevelMap_x")) << c.text;
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, c.fragment)) << c.text;
  }
}

// One bad field refuses the whole map, and the logged path counts list entries from zero: in [{},
// {"ScaleType": 1.5}] the empty object passes and the error names entry 1. Number limits differ by
// field: 1e300 fits a double but not a float, and 3000000000 is whole but exceeds a signed 32-bit
// integer.
TEST_F(LayerTypeDataTest, FieldsOfTheWrongKindAreRefusedWithTheirPath) {
  struct Case {
    const char* text;
    const char* path;
  } cases[] = {
      {R"({"BasketTypeList": [1, 2]})", "BasketTypeList[0] must be an object"},
      {R"({"BasketTypeList": [{"Pos": "x"}]})", "BasketTypeList[0].Pos must be an object"},
      {R"({"BasketTypeList": [{"Pos": {"x": "1"}}]})", "BasketTypeList[0].Pos.x must be a number"},
      {R"({"BasketTypeList": [{"Pos": {"x": 1e300}}]})", "BasketTypeList[0].Pos.x must be a finite number"},
      {R"({"BasketTypeList": [{}, {"ScaleType": 1.5}]})", "BasketTypeList[1].ScaleType must be a whole number"},
      {R"({"BasketTypeList": [{"ScaleType": 1e20}]})", "BasketTypeList[0].ScaleType must be a whole number"},
      {R"({"BasketTypeList": [{"ScaleType": 5}]})", "BasketTypeList[0].ScaleType must be 4, 6 or 10"},
      {R"({"BasketTypeList": [{"ScaleType": 3000000000}]})", "BasketTypeList[0].ScaleType is out of range"},
      {R"({"BasketTypeList": [{"ColorType": 12}]})", "BasketTypeList[0].ColorType must be a colour 0..7 or 999"},
      {R"({"BasketTypeList": [{"RotationY": true}]})", "BasketTypeList[0].RotationY must be a number"},
      {R"({"BasketTypeList": {"a": 1}})", "BasketTypeList must be a list"},
      {R"({"ParkingDataList": [{"Scale": [1, 1, 1]}]})", "ParkingDataList[0].Scale must be an object"},
      {R"({"ConveyerData": 3})", "ConveyerData must be an object"},
  };
  for (const Case& c : cases) {
    log.Clear();
    EXPECT_FALSE(LayerTypeData::FromJsonText(c.text, "LevelMap_x").has_value()) << c.text;
    // The failure output shows the first logged text, with a guard because the log may be empty
    // when nothing was refused.
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, c.path))
        << c.text << " logged " << (log.entries().empty() ? "" : log.entries()[0].text);
  }
  // Null members and whole numbers written as integers still read.
  auto map = LayerTypeData::FromJsonText(
      R"({"BasketTypeList": [{"Pos": {"x": 1, "y": null}, "ScaleType": 10, "ColorType": 999}], "ConveyerData": null})",
      "LevelMap_x");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->BasketTypeList[0].ScaleType, ScaleType::Large);
  EXPECT_EQ(map->BasketTypeList[0].Pos.x, 1.0f);
}

}  // namespace
