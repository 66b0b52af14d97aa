// The date texts the store holds: the "en-US" general form and the round-trip form.
#include "framework/persistence/DateTime.h"

#include <gtest/gtest.h>

namespace {

// Dates are built from parts, written as text and parsed back, for both text forms, and then
// checked as tick counts. FromParts and the parsers return optionals, so malformed text gives an
// empty result. The tests dereference FromParts directly only with parts that form a real date.
TEST(DateTimeTest, GeneralFormWritesAndReadsTheEnUsWay) {
  struct Case {
    int y, mo, d, h, mi, s;
    const char* text;
  } cases[] = {
      {2025, 1, 5, 0, 0, 0, "1/5/2025 12:00:00 AM"},      {2025, 1, 5, 12, 30, 0, "1/5/2025 12:30:00 PM"},
      {2024, 2, 29, 23, 59, 59, "2/29/2024 11:59:59 PM"}, {2025, 12, 31, 9, 5, 7, "12/31/2025 9:05:07 AM"},
      {1, 1, 1, 0, 0, 0, "1/1/0001 12:00:00 AM"},
  };
  for (const auto& c : cases) {
    auto d = *DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s);
    EXPECT_EQ(d.ToGeneral(), c.text);
    EXPECT_EQ(DateTime::ParseGeneral(c.text), d) << c.text;
  }
  // Time is optional and defaults to midnight. Without AM or PM the hour is read on the 24-hour
  // clock, seconds may be left out, and outer spaces and leading zeros are accepted.
  EXPECT_EQ(DateTime::ParseGeneral("1/5/2025"), DateTime::FromParts(2025, 1, 5));
  EXPECT_EQ(DateTime::ParseGeneral(" 01/05/2025 13:04 "), DateTime::FromParts(2025, 1, 5, 13, 4));
  EXPECT_EQ(DateTime::ParseGeneral("1/5/2025 1:04:00 pm"), DateTime::FromParts(2025, 1, 5, 13, 4));
  // With AM or PM the hour must be 1 to 12, so both 13 PM and 0 AM fail; 2/30 fails because the
  // calendar has no such day.
  for (const char* bad :
       {"", "abc", "13/1/2025 12:00:00 AM", "2/30/2025", "1/5/25", "1/5/2025 13:00:00 PM", "1/5/2025 0:00:00 AM",
        "1/5/2025 12:00:00 XM", "1/5/2025 12:00:00 AM trailing", "2025-01-05T00:00:00"})
    EXPECT_FALSE(DateTime::ParseGeneral(bad).has_value()) << bad;
}

TEST(DateTimeTest, RoundTripFormKeepsSevenDigitsAndTheOffset) {
  // The offset is in minutes: -(5 × 60 + 30) = -330 is written as -05:30.
  auto d = *DateTime::FromParts(2025, 1, 5, 13, 4, 22, 1234567, DateTime::Kind::Local, -(5 * 60 + 30));
  EXPECT_EQ(d.ToRoundTrip(), "2025-01-05T13:04:22.1234567-05:30");
  EXPECT_EQ(DateTime::ParseRoundTrip(d.ToRoundTrip()), d);
  EXPECT_EQ(DateTime::FromParts(2025, 1, 5)->ToRoundTrip(), "2025-01-05T00:00:00.0000000");
  // A short fraction is filled up on the right to seven digits, so .5 becomes 5000000, and Z
  // selects the Utc kind.
  EXPECT_EQ(DateTime::ParseRoundTrip("2025-01-05T13:04:22.5Z"),
            DateTime::FromParts(2025, 1, 5, 13, 4, 22, 5000000, DateTime::Kind::Utc));
  EXPECT_EQ(DateTime::ParseRoundTrip("2025-01-05T13:04:22"), DateTime::FromParts(2025, 1, 5, 13, 4, 22));
  for (const char* bad : {"", "2025-01-05", "2025-13-05T00:00:00", "2025-01-05T24:00:00", "2025-01-05T00:00:00.Z",
                          "2025-01-05T00:00:00+8:00", "2025-01-05T00:00:00.12345678", "1/5/2025 12:00:00 AM"})
    EXPECT_FALSE(DateTime::ParseRoundTrip(bad).has_value()) << bad;
}

TEST(DateTimeTest, TicksCountFromYearOne) {
  EXPECT_EQ(DateTime::FromParts(1, 1, 1)->ticks, 0);
  EXPECT_EQ(DateTime::FromParts(1970, 1, 1)->ticks, DateTime::UnixEpochTicks);
  EXPECT_EQ(DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9999999)->ticks, DateTime::MaxTicks);
  auto d = *DateTime::FromParts(2024, 2, 29, 7, 8, 9);
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  // 2024 is a leap year, so the day after 29 February is 1 March; Date drops the 07:08:09.
  EXPECT_EQ(d.AddDays(1).Date(), DateTime::FromParts(2024, 3, 1));
}

}  // namespace
