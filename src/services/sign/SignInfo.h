// One day of the sign-in calendar: its table row and its state.
#pragma once

#include "framework/tables/RefSign.h"
#include "services/sign/SignState.h"

class SignInfo {
 public:
  explicit SignInfo(const RefSign* ref) : refSign(ref) {}

  const RefSign* refSign;  // a row of RefSign::cacheMap, which outlives the calendar
  SignState signState = SignState::SignLock;

  // Claimed up to `_signDay`; the next day is claimable once a calendar day has passed.
  void Refresh(int _signDay, int _dayInterval);
};
