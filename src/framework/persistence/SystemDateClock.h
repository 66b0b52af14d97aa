// The machine's clock and time zone (the time zone as the C library sees it: TZ, /etc/localtime).
#pragma once

#include "framework/persistence/DateClock.h"

class SystemDateClock : public DateClock {
 public:
  DateTime UtcNow() const override;
  int OffsetMinutesAt(int64_t utcTicks) const override;
};
