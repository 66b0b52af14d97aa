// UTC from the system clock, and the zone's offset at a moment through localtime_r.
#include "framework/persistence/SystemDateClock.h"

#include <chrono>
#include <ctime>

DateTime SystemDateClock::UtcNow() const {
  using namespace std::chrono;
  const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  DateTime d;
  d.ticks = DateTime::UnixEpochTicks + since / 100;
  d.kind = DateTime::Kind::Utc;
  return d;
}

int SystemDateClock::OffsetMinutesAt(int64_t utcTicks) const {
  std::time_t t = static_cast<std::time_t>((utcTicks - DateTime::UnixEpochTicks) / DateTime::TicksPerSecond);
  std::tm tm{};
  localtime_r(&t, &tm);
  return static_cast<int>(tm.tm_gmtoff / 60);
}
