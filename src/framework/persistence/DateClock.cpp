// Local time from UTC and the zone offset, and the current clock (the system's unless replaced).
#include "framework/persistence/DateClock.h"

#include "framework/persistence/SystemDateClock.h"

namespace {
std::shared_ptr<const DateClock>& Slot() {
  static std::shared_ptr<const DateClock> clock = std::make_shared<SystemDateClock>();
  return clock;
}
}  // namespace

DateTime DateClock::Now() const {
  DateTime utc = UtcNow();
  const int offset = OffsetMinutesAt(utc.ticks);
  DateTime local;
  local.ticks = utc.ticks + offset * 60 * DateTime::TicksPerSecond;
  local.kind = DateTime::Kind::Local;
  local.offsetMinutes = offset;
  return local;
}

const DateClock& DateClock::Current() { return *Slot(); }

void DateClock::Set(std::shared_ptr<const DateClock> clock) {
  Slot() = clock ? std::move(clock) : std::make_shared<SystemDateClock>();
}
