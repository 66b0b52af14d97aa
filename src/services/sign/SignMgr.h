// The seven-day sign-in calendar: one claim per calendar day of the local clock, the next day
// in sequence each time (missed days do not reset it), day 1 again after day 7, double
// rewards for an advertisement and one more claim of the day for another.
//
// Clock changes: the date of the last claim never moves backwards. While the clock reads a
// date before it (set back), nothing is claimable and the calendar is kept as it is; claims
// resume on the first day after the stored claim. A stored date that cannot be read counts
// as a claim today, so a damaged save cannot hand out an extra claim.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "framework/persistence/DateTime.h"
#include "services/sign/SignInfo.h"

class SignMgr : public Singleton<SignMgr> {
 public:
  static constexpr const char* LAST_SIGNED_TIME = "LastSignedTime";
  static constexpr const char* SignAgainKey = "SignAgainKey";
  static constexpr int MaxSignDay = 7;

  std::vector<SignInfo> signInfoList;  // one per row of the sign-in table, in table order
  int dayInterval = 0;                 // whole calendar days since the last claim, as last computed

  // Start-up: a new day re-offers the claim-again advertisement and, after day 7, starts over.
  void Init();
  void InitList();
  // Sets each day's state from the stored sign day and the day interval, computed afresh so
  // that any caller sees today's.
  void RefreshList();
  // The entry of `day` (-1: the last claimed day), or null.
  SignInfo* GetSignInfo(int day);
  // Claims `day` (or claims it again with `isSignAgain`), granting its rewards twice with
  // `isAd`. False when there is no such day or it is not claimable.
  bool TrySign(bool isAd, int day, bool isSignAgain);

  // Stored under "SignInDay"; every write posts TaskValueChange.
  int SignDay() const;
  void SetSignDay(int value);
  // The date of the last claim as stored ("en-US" general form); default yesterday's midnight.
  std::string LastSignedTime() const;
  void SetLastSignedTime(const std::string& value);
  bool CanSignAgain() const;
  void SetCanSignAgain(bool value);

  // Whole calendar days from the last claim to today (negative while the clock is set back).
  int ComputeDayInterval();

 private:
  friend class Singleton<SignMgr>;
  SignMgr() = default;

  // Grants one reward of a claimed day.
  static void Grant(RewardType type, int number);
};
