// Calendar arithmetic on tick counts and the locale-free writers and parsers of the stored forms.
#include "framework/persistence/DateTime.h"

#include <cctype>
#include <cstdio>

namespace {

// Days from 1970-01-01 to a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last: 2024-02-29 is handled as year 2023.
  y -= m <= 2;
  // Subtracting 399 makes the division round down for negative years: -1 gives era -1, where plain
  // division gives 0 and would leave yoe wrapped around.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year, from 0: 1 March gives 0, and 29 February gives 337 + 28 = 365.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Inverse of DaysFromCivil. Day 0 becomes 719468, which is era 4, year 369 of the era and day 306
// of the March-based year: 1 January 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. The last term matters on the final day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, while 146000 would give 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// Comes to -719162. Ticks start at 0001-01-01 but the two functions above count from 1970, so this
// is subtracted when building ticks and added when reading a date back.
const int64_t kDaysTo0001 = DaysFromCivil(1, 1, 1);

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// A cursor over text for the small parsers below.
struct Reader {
  std::string_view s;
  size_t i = 0;
  bool End() const { return i >= s.size(); }
  bool Eat(char c) {
    if (i < s.size() && s[i] == c) {
      ++i;
      return true;
    }
    return false;
  }
  void SkipSpaces() {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  }
  // Between `minDigits` and `maxDigits` decimal digits.
  std::optional<int64_t> Number(int minDigits, int maxDigits, int* count = nullptr) {
    int n = 0;
    int64_t v = 0;
    // Stops at maxDigits even if more digits follow; the leftover digit then fails the caller's
    // next Eat or End check, so "20245-" is no year.
    while (n < maxDigits && i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      v = v * 10 + (s[i] - '0');
      ++i;
      ++n;
    }
    if (count) *count = n;
    // The digits already read stay consumed on failure, so a caller cannot retry from the same
    // place.
    if (n < minDigits) return std::nullopt;
    return v;
  }
};

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int64_t fractionTicks, Kind kind, int offsetMinutes) {
  // The month is tested before DaysInMonth runs, because that function indexes its table with it
  // unchecked.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || fractionTicks < 0 ||
      fractionTicks >= TicksPerSecond)
    return std::nullopt;
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kDaysTo0001;
  DateTime d;
  d.ticks = days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond + fractionTicks;
  d.kind = kind;
  // The ticks hold the wall time as given; the offset is kept beside them and never applied here.
  d.offsetMinutes = kind == Kind::Local ? offsetMinutes : 0;
  return d;
}

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(ticks / TicksPerDay + kDaysTo0001, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(ticks / TicksPerDay + kDaysTo0001, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(ticks / TicksPerDay + kDaysTo0001, y, m, d);
  return d;
}

std::string DateTime::ToRoundTrip() const {
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", Year(), Month(), Day(), Hour(),
                        Minute(), Second(), static_cast<long long>(ticks % TicksPerSecond));
  std::string out(buf, static_cast<size_t>(n));
  if (kind == Kind::Utc) {
    out += 'Z';
  } else if (kind == Kind::Local) {
    // The sign is split off because / and % would both carry it: -330 has to print as "-05:30".
    int off = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', off / 60, off % 60);
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
  Reader r{text};
  r.SkipSpaces();
  auto y = r.Number(4, 4);
  if (!y || !r.Eat('-')) return std::nullopt;
  auto mo = r.Number(2, 2);
  if (!mo || !r.Eat('-')) return std::nullopt;
  auto d = r.Number(2, 2);
  if (!d || !r.Eat('T')) return std::nullopt;
  auto h = r.Number(2, 2);
  if (!h || !r.Eat(':')) return std::nullopt;
  auto mi = r.Number(2, 2);
  if (!mi || !r.Eat(':')) return std::nullopt;
  auto s = r.Number(2, 2);
  if (!s) return std::nullopt;
  int64_t fraction = 0;
  if (r.Eat('.')) {
    int digits = 0;
    auto f = r.Number(1, 7, &digits);
    if (!f) return std::nullopt;
    fraction = *f;
    // Scales a short fraction to seven digits: ".5" becomes 5000000. An eighth digit is left
    // unread and the final End check refuses the text.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  Kind kind = Kind::Unspecified;
  int offset = 0;
  if (r.Eat('Z')) {
    kind = Kind::Utc;
  } else if (!r.End() && (r.s[r.i] == '+' || r.s[r.i] == '-')) {
    const bool negative = r.s[r.i] == '-';
    ++r.i;
    auto oh = r.Number(2, 2);
    if (!oh || !r.Eat(':')) return std::nullopt;
    auto om = r.Number(2, 2);
    if (!om || *oh > 14 || *om > 59) return std::nullopt;
    kind = Kind::Local;
    // The sign covers hours and minutes together, so "-05:30" gives -330.
    offset = static_cast<int>(*oh * 60 + *om) * (negative ? -1 : 1);
  }
  r.SkipSpaces();
  if (!r.End()) return std::nullopt;
  return FromParts(static_cast<int>(*y), static_cast<int>(*mo), static_cast<int>(*d), static_cast<int>(*h),
                   static_cast<int>(*mi), static_cast<int>(*s), fraction, kind, offset);
}

std::string DateTime::ToGeneral() const {
  const int h = Hour();
  // Hours 0 and 12 both show as 12, and 13 shows as 1; AM or PM tells them apart.
  const int h12 = h % 12 == 0 ? 12 : h % 12;
  char buf[48];
  int n = std::snprintf(buf, sizeof buf, "%d/%d/%04d %d:%02d:%02d %s", Month(), Day(), Year(), h12, Minute(), Second(),
                        h < 12 ? "AM" : "PM");
  return std::string(buf, static_cast<size_t>(n));
}

// The text carries no zone, so the caller supplies kind and offset. A date alone means midnight,
// seconds may be left out, and without AM or PM the hour is read on the 24-hour clock.
std::optional<DateTime> DateTime::ParseGeneral(std::string_view text, Kind kind, int offsetMinutes) {
  Reader r{text};
  r.SkipSpaces();
  auto mo = r.Number(1, 2);
  if (!mo || !r.Eat('/')) return std::nullopt;
  auto d = r.Number(1, 2);
  if (!d || !r.Eat('/')) return std::nullopt;
  auto y = r.Number(4, 4);
  if (!y) return std::nullopt;
  int64_t h = 0, mi = 0, s = 0;
  r.SkipSpaces();
  if (!r.End()) {
    auto hh = r.Number(1, 2);
    if (!hh || !r.Eat(':')) return std::nullopt;
    auto mm = r.Number(2, 2);
    if (!mm) return std::nullopt;
    h = *hh;
    mi = *mm;
    if (r.Eat(':')) {
      auto ss = r.Number(2, 2);
      if (!ss) return std::nullopt;
      s = *ss;
    }
    r.SkipSpaces();
    if (!r.End()) {
      // Yields 0 past the end, so a lone "A" is refused without reading outside the text.
      auto upper = [&](size_t at) { return at < r.s.size() ? std::toupper(static_cast<unsigned char>(r.s[at])) : 0; };
      const int a = upper(r.i), m = upper(r.i + 1);
      if ((a != 'A' && a != 'P') || m != 'M' || h < 1 || h > 12) return std::nullopt;
      r.i += 2;
      // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15.
      h = h % 12 + (a == 'P' ? 12 : 0);
    }
    r.SkipSpaces();
    if (!r.End()) return std::nullopt;
  }
  // Ranges not tested above, such as 30 February or hour 24, are refused by FromParts.
  return FromParts(static_cast<int>(*y), static_cast<int>(*mo), static_cast<int>(*d), static_cast<int>(h),
                   static_cast<int>(mi), static_cast<int>(s), 0, kind, offsetMinutes);
}
