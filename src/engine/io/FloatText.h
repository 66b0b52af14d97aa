// Floats read from text with the same digits-to-value rounding in every build: not every
// standard library this game is built with has a floating-point std::from_chars.
#pragma once

#include <optional>
#include <string_view>

namespace dg::FloatText {

// The float that the whole of `text` spells in decimal, read as std::from_chars would (no
// leading spaces, no '+', no hexadecimal), whatever the process locale; nullopt when the text
// is not such a number or lies outside float's range.
std::optional<float> Parse(std::string_view text);

}  // namespace dg::FloatText
