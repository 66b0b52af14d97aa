#include "framework/persistence/DateClock.h"

#include <chrono>
#include <ctime>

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
