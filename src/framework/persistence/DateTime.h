// A date and time as the game stores it: a wall-clock tick count (100 ns since
// 0001-01-01 00:00:00) with its kind (unspecified, UTC, or local with its UTC offset).
// Writes and parses the three stored text forms without the machine's locale:
// the round-trip form "o" (2025-01-05T13:04:22.1234567+08:00), the tick count, and the
// "en-US" general form of the day stamp (1/5/2025 12:00:00 AM).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DateTime {
  enum class Kind { Unspecified, Utc, Local };

  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01 00:00:00
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;
  Kind kind = Kind::Unspecified;
  int offsetMinutes = 0;  // local time minus UTC; meaningful for Local

  static DateTime MinValue() { return {}; }
  // A calendar date and time; nullopt when a field is out of range.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int64_t fractionTicks = 0, Kind kind = Kind::Unspecified,
                                           int offsetMinutes = 0);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks / (3600 * TicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(ticks / (60 * TicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
  // Midnight of the same day, same kind and offset.
  DateTime Date() const {
    DateTime d = *this;
    d.ticks -= ticks % TicksPerDay;
    return d;
  }
  DateTime AddTicks(int64_t delta) const {
    DateTime d = *this;
    d.ticks += delta;
    return d;
  }
  DateTime AddDays(int64_t days) const { return AddTicks(days * TicksPerDay); }
  // The instant as UTC ticks (an unspecified value counts as UTC).
  int64_t UtcTicks() const { return kind == Kind::Local ? ticks - offsetMinutes * 60 * TicksPerSecond : ticks; }

  // "o": yyyy-MM-ddTHH:mm:ss.fffffff, then "Z" for UTC, "+hh:mm"/"-hh:mm" for local, nothing
  // for unspecified.
  std::string ToRoundTrip() const;
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);
  // "en-US" general date and time: M/d/yyyy h:mm:ss AM|PM. Kind is not written.
  std::string ToGeneral() const;
  // Reads the general form (the time, its seconds and the AM/PM designator are optional;
  // without a designator the hour is 0..23); the result's kind is `kind` with `offsetMinutes`.
  static std::optional<DateTime> ParseGeneral(std::string_view text, Kind kind = Kind::Unspecified,
                                              int offsetMinutes = 0);

  bool operator==(const DateTime&) const = default;
};
