// Where the game reads the current date and time. The system clock by default; tests put
// in a clock of their own to set the local time and time zone.
#pragma once

#include <memory>

#include "framework/persistence/DateTime.h"

class DateClock {
 public:
  virtual ~DateClock() = default;
  // The current instant as UTC.
  virtual DateTime UtcNow() const = 0;
  // Local time minus UTC, in minutes, at the UTC instant `utcTicks`.
  virtual int OffsetMinutesAt(int64_t utcTicks) const = 0;

  // The current local date and time (kind Local, with its offset).
  DateTime Now() const;
  // Today's local midnight.
  DateTime Today() const { return Now().Date(); }

  // The clock in use.
  static const DateClock& Current();
  // Replaces the clock in use; null puts the system clock back.
  static void Set(std::shared_ptr<const DateClock> clock);
};
