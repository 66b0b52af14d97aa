// A clock that stands still at a set instant in a set time zone, for tests and tools.
#pragma once

#include "framework/persistence/DateClock.h"

class FixedDateClock : public DateClock {
 public:
  FixedDateClock(DateTime utcNow, int offsetMinutes) : utc_(utcNow), offset_(offsetMinutes) {}
  // Sets the local wall-clock time (in this clock's zone).
  void SetLocal(const DateTime& local) { utc_.ticks = local.ticks - offset_ * 60 * DateTime::TicksPerSecond; }
  void Advance(int64_t ticks) { utc_.ticks += ticks; }
  DateTime UtcNow() const override { return utc_; }
  int OffsetMinutesAt(int64_t) const override { return offset_; }

 private:
  DateTime utc_;
  int offset_;
};
