// The day clock: last-day stamp, new-day check, the once-a-second countdown and Unix time stamps.
#include "framework/persistence/TimeMgr.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "framework/bus/Send.h"
#include "framework/persistence/DateClock.h"
#include "framework/persistence/LocalSave.h"

namespace {
// q / d rounded to the nearest integer, ties to even (q ≥ 0 in practice; negatives mirror).
int64_t RoundDiv(int64_t q, int64_t d) {
  int64_t whole = q / d, rest = q % d;
  // Division truncates toward zero, so a negative rest is moved up to turn the quotient into a
  // floor: -7 / 2 gives -3 rest -1, which becomes -4 rest 1.
  if (rest < 0) {
    rest += d;
    --whole;
  }
  // Rounds up past the half, and at exactly half only from an odd quotient: 5 / 2 stays 2, while 7
  // / 2 goes from 3 to 4.
  if (rest * 2 > d || (rest * 2 == d && (whole & 1))) ++whole;
  return whole;
}
}  // namespace

void TimeMgr::SetLastDateTime(const DateTime& value) {
  m_lastDateTime = value;
  LocalSave::SetString(LAST_DATE_TIME, value.ToGeneral());
}

void TimeMgr::Init() {
  const DateTime today = DateClock::Current().Today();
  const std::string text = LocalSave::GetString(LAST_DATE_TIME, today.ToGeneral());
  // The stored text carries no kind or offset, so the stamp is taken as local time with today's
  // offset.
  auto parsed = DateTime::ParseGeneral(text, DateTime::Kind::Local, today.offsetMinutes);
  if (!parsed) {
    LocalSave::KeepCorrupt(LAST_DATE_TIME, text, "day stamp");
    parsed = today;
  }
  // Written back even when just read, so a first run gets a stamp and an unreadable one is
  // replaced. This must follow KeepCorrupt, which saves the old text, and precede the day check,
  // which compares against this stamp.
  SetLastDateTime(*parsed);
  CheckDayInterval();
}

bool TimeMgr::CheckDayInterval() {
  const DateTime today = DateClock::Current().Today();
  // Part days are cut off. A stamp later than today, as after the clock is set back, gives zero or
  // less, so no new day is reported and the stamp stays.
  dayInterval = static_cast<int>((today.ticks - m_lastDateTime.ticks) / DateTime::TicksPerDay);
  if (dayInterval >= 1) {
    SetLastDateTime(today);
    // Left at 1 or more, this would make GetNexDayIntervalDes answer "00:00:00" on every call;
    // callers learn of the new day from the return value alone.
    dayInterval = 0;
    return true;
  }
  return false;
}

void TimeMgr::Update() {
  secondTime += dg::Time::deltaTime();
  if (secondTime >= 1.0f) {
    secondTime = 0;
    Send::SendMsg(SendType::RefreshSecondTime, MsgArgs::Of(GetNexDayIntervalDes()));
  }
}

std::string TimeMgr::GetNexDayIntervalDes() {
  // This check can itself move and store the stamp, so a CheckDayInterval call made afterwards on
  // the same day returns false.
  if (dayInterval >= 1 || CheckDayInterval()) return "00:00:00";
  int64_t left = m_lastDateTime.AddDays(1).ticks - DateClock::Current().Now().ticks;
  if (left < 0) left = -left;
  const int64_t seconds = left / DateTime::TicksPerSecond;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(seconds / 3600 % 24),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return buf;
}

int64_t TimeMgr::GetTimeStamp(bool bflag) {
  const int64_t since = DateClock::Current().UtcNow().UtcTicks() - DateTime::UnixEpochTicks;
  // A millisecond is 10,000 ticks, so 15,000 ticks round to 2 and 25,000 also to 2.
  return RoundDiv(since, bflag ? DateTime::TicksPerSecond : DateTime::TicksPerSecond / 1000);
}

std::string TimeMgr::GetTimeDesc() { return DateClock::Current().Now().ToGeneral(); }
