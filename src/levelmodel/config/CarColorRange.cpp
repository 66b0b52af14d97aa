// Conversion of `carColor` entries.
#include "levelmodel/config/CarColorRange.h"

#include <cctype>
#include <cmath>
#include <string>

namespace Varnel {

namespace {

// A number or numeric text to a 32-bit int; fractions round half to even.
std::optional<int32_t> ToInt32(const nlohmann::json& v) {
  if (v.is_number_integer()) {
    auto n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(n);
  }
  if (v.is_number_float()) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    double d = std::nearbyint(v.get<double>());
    // Written as a negated range test so that NaN, which fails both comparisons, is refused before
    // the cast.
    if (!(d >= INT32_MIN && d <= INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(d);
  }
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    try {
      size_t used = 0;
      // stoll stops at the first character it cannot use and throws on empty or oversized text.
      // The position then tells "12 ", which passes, from "12a" and "1.5", which do not.
      long long n = std::stoll(s, &used);
      while (used < s.size() && std::isspace(static_cast<unsigned char>(s[used]))) ++used;
      if (used != s.size() || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
      return static_cast<int32_t>(n);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<CarColorRange> CarColorRange::FromEntry(const std::vector<nlohmann::json>& entry, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<CarColorRange> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Values past the third are ignored.
  if (entry.size() < 3) return fail("needs three values");
  CarColorRange r;
  auto start = ToInt32(entry[0]);
  auto end = ToInt32(entry[1]);
  if (!start || !end) return fail("start and end must be integers");
  r.Start = *start;
  r.End = *end;
  // The third value is read as text, then as a JSON list of integers.
  std::string text = entry[2].is_string() ? entry[2].get<std::string>() : entry[2].dump();
  // An array and a string holding it meet here as the same text, so [1,4] and "[1,4]" read alike.
  try {
    nlohmann::json list = nlohmann::json::parse(text);
    if (!list.is_array()) return fail("range is not a list");
    for (const auto& v : list) {
      auto n = ToInt32(v);
      // ToInt32 would take numeric text, so is_number keeps it out of the list: 3 passes and "3"
      // fails, while start and end may be either.
      if (!n || !v.is_number()) return fail("range holds a value that is not an integer");
      r.Range.push_back(*n);
    }
    if (r.Range.size() < 2) return fail("range needs a first and a last position");
  } catch (const nlohmann::json::exception&) {
    return fail("range does not parse: " + text);
  }
  return r;
}

}  // namespace Varnel
