// Floats read from text: the values from_chars gives, and its refusals.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "engine/io/FloatText.h"

namespace {

// Runs FloatText::Parse over a table of accepted and refused texts, then over texts produced by
// to_chars. A refusal is an empty optional, and text left over after a number, a leading space or
// a plus sign each cause one.
TEST(FloatTextTest, ReadsWhatFromCharsReadsAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<float> expected;
  } cases[] = {
      {"0", 0.0f},
      {"-2.5", -2.5f},
      {".5", 0.5f},
      {"1e3", 1000.0f},
      {"0.1", 0.1f},
      {"3.4028235e38", 3.4028235e38f},
      {"", std::nullopt},
      {"-", std::nullopt},
      {" 1", std::nullopt},
      {"+1", std::nullopt},
      {"1 ", std::nullopt},
      {"0x10", std::nullopt},
      {"1.5abc", std::nullopt},
      {"1e39", std::nullopt},
      {"abc", std::nullopt},
  };
  // Comparing optionals covers both outcomes: a refused text equals nullopt, a read one must match
  // the value exactly.
  for (const auto& c : cases) EXPECT_EQ(dg::FloatText::Parse(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FloatTextTest, ARoundTripOfManyValuesGivesTheSameBits) {
  // Shortest round-trip texts of values spread over the range, and a long cell.
  for (float v = 1e-30f; v < 1e30f; v *= 1.37f) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    ASSERT_EQ(ec, std::errc());
    EXPECT_EQ(dg::FloatText::Parse(std::string_view(text, static_cast<size_t>(end - text))), v) << text;
  }
  // The digit 1 stands at the 101st decimal place, so 1e-101 times 1e101 gives exactly 1.
  const std::string longText = "0." + std::string(100, '0') + "1e101";
  EXPECT_EQ(dg::FloatText::Parse(longText), 1.0f);
}

}  // namespace
