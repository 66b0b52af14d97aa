// The model's colours cross to the battle by number: the names differ, the numbers do not.
#include <gtest/gtest.h>

#include "levelmodel/model/ColorConversion.h"

namespace {

// Sends each colour pair of a table through ToBattleColor and back through ToModelColor, so a
// change in either direction fails. Matching by name would be wrong here: the model's Green pairs
// with the battle's pink, and the battle's green with the model's LightBlue.
TEST(ColorConversion, EveryNumberKeepsItsValueAcrossTheBorder) {
  struct Case {
    Varnel::ColorType model;
    ::ColorType battle;
  };
  const Case cases[] = {
      {Varnel::ColorType::Red, ::ColorType::blue},        {Varnel::ColorType::Yellow, ::ColorType::brown},
      {Varnel::ColorType::LightBlue, ::ColorType::green}, {Varnel::ColorType::Blue, ::ColorType::orange},
      {Varnel::ColorType::Green, ::ColorType::pink},      {Varnel::ColorType::Purple, ::ColorType::purple},
      {Varnel::ColorType::Pink, ::ColorType::red},        {Varnel::ColorType::Brown, ::ColorType::yellow},
      {Varnel::ColorType::None, ::ColorType::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Varnel::ToBattleColor(c.model), c.battle) << Varnel::ColorTypeName(c.model);
    EXPECT_EQ(Varnel::ToModelColor(c.battle), c.model) << Varnel::ColorTypeName(c.model);
  }
  // Needs the conversion to stay usable in constant expressions; otherwise this no longer
  // compiles.
  static_assert(Varnel::ToBattleColor(Varnel::ColorType::Green) == ::ColorType::pink);
}

}  // namespace
