// The day clock: remembers the last day the game has seen, detects a new day, and once per
// second posts the time left until the next midnight ("hh:mm:ss").
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/persistence/DateTime.h"

class TimeMgr : public Singleton<TimeMgr> {
 public:
  static constexpr const char* LAST_DATE_TIME = "LAST_DATE_TIME";

  // Midnight of the last day seen; the setter stores it in the "en-US" general form.
  const DateTime& LastDateTime() const { return m_lastDateTime; }
  void SetLastDateTime(const DateTime& value);

  // Reads the stored day stamp (default: today's midnight), then checks for a new day.
  void Init();
  // True when at least one whole day has passed since LastDateTime; the stamp then jumps to
  // today's midnight (missed days are not counted).
  bool CheckDayInterval();
  // Every frame: after each second of game time, posts RefreshSecondTime.
  void Update();
  // The time until the midnight after LastDateTime as "hh:mm:ss"; "00:00:00" on a new day.
  std::string GetNexDayIntervalDes();

  // Time since 1970-01-01 UTC in whole seconds (true) or milliseconds (false), rounded to
  // the nearest, ties to even.
  static int64_t GetTimeStamp(bool bflag);
  // The current local date and time in the "en-US" general form.
  static std::string GetTimeDesc();

  float secondTime = 0;
  int dayInterval = 0;

 private:
  friend class Singleton<TimeMgr>;
  TimeMgr() = default;
  DateTime m_lastDateTime;
};
