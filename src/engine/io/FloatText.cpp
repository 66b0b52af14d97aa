// Parsing through strtof_l in the "C" locale: correctly rounded in glibc and in musl alike.
#include "engine/io/FloatText.h"

#include <locale.h>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

namespace dg::FloatText {

namespace {
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// What strtof takes that from_chars does not: leading spaces, '+' and hexadecimal.
bool StartsLikeFromChars(std::string_view text) {
  if (text.empty()) return false;
  std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  if (digits.empty()) return false;
  const char first = digits.front();
  if (first != '.' && (first < '0' || first > '9')) {
    // Only the spelled-out infinities and NaNs start with a letter.
    return first == 'i' || first == 'I' || first == 'n' || first == 'N';
  }
  return !(digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'));
}
}  // namespace

std::optional<float> Parse(std::string_view text) {
  if (!StartsLikeFromChars(text)) return std::nullopt;
  // strtof needs a terminated string; table cells and stored values are short.
  char small[64];
  std::string large;
  const char* start = small;
  if (text.size() < sizeof small) {
    text.copy(small, text.size());
    small[text.size()] = '\0';
  } else {
    large.assign(text);
    start = large.c_str();
  }
  char* end = nullptr;
  errno = 0;
  const float value = strtof_l(start, &end, CLocale());
  if (errno == ERANGE || end != start + text.size()) return std::nullopt;
  return value;
}

}  // namespace dg::FloatText
