// The sign-in calendar's state, claims and rewards.
#include "services/sign/SignMgr.h"

#include <climits>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/persistence/DateClock.h"
#include "framework/persistence/LocalSave.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/sign/TaskType.h"

// Runs the calendar from stored values: the last claimed day, the date of that claim and the
// claim-again flag. Init decides whether the count starts over and then builds the list,
// RefreshList derives each day's state, and TrySign moves the count and date forward before paying
// through Grant. The cached dayInterval goes stale when the date changes, so it is computed again
// before states are set or a new day is claimed.
int SignMgr::SignDay() const { return LocalSave::GetInt(TaskType::SignInDay, 0); }

void SignMgr::SetSignDay(int value) {
  LocalSave::SetInt(TaskType::SignInDay, value);
  Send::SendMsg(SendType::TaskValueChange, MsgArgs::Of(TaskType::SignInDay));
}

// With nothing stored the default is yesterday, which makes the interval 1 and lets a new player
// claim day 1 at once.
std::string SignMgr::LastSignedTime() const {
  return LocalSave::GetString(LAST_SIGNED_TIME, DateClock::Current().Today().AddDays(-1).ToGeneral());
}

void SignMgr::SetLastSignedTime(const std::string& value) { LocalSave::SetString(LAST_SIGNED_TIME, value); }

bool SignMgr::CanSignAgain() const { return LocalSave::GetBool(SignAgainKey, true); }

void SignMgr::SetCanSignAgain(bool value) { LocalSave::SetBool(SignAgainKey, value); }

int SignMgr::ComputeDayInterval() {
  const DateTime today = DateClock::Current().Today();
  const std::string text = LastSignedTime();
  auto last = DateTime::ParseGeneral(text, DateTime::Kind::Local, today.offsetMinutes);
  if (!last) {
    LocalSave::KeepCorrupt(LAST_SIGNED_TIME, text, "sign-in date");
    SetLastSignedTime(today.ToGeneral());
    last = today;
  }
  // Date() drops the time of day, so midnights are counted, not spans of 24 hours: a claim at
  // 23:50 on the 10th is one day old on the 11th.
  dayInterval = static_cast<int>((today.ticks - last->Date().ticks) / DateTime::TicksPerDay);
  return dayInterval;
}

void SignMgr::Init() {
  ComputeDayInterval();
  // The restart waits for a new day. Right after day 7 is claimed the interval is 0 and the days
  // stay Signed; the next day the count becomes 0 and day 1 can be claimed.
  if (dayInterval >= 1) {
    SetCanSignAgain(true);
    // Past the last day (or a damaged count beyond it) the calendar starts over at day 1.
    if (SignDay() >= MaxSignDay) SetSignDay(0);
  }
  if (SignDay() < 0) {
    dg::Log::Error("SignInDay was negative; the calendar starts at day 1");
    SetSignDay(0);
  }
  InitList();
}

void SignMgr::InitList() {
  // Rebuilding the list invalidates pointers obtained earlier from GetSignInfo.
  signInfoList.clear();
  for (const auto& [day, ref] : RefSign::cacheMap) signInfoList.emplace_back(&ref);
  RefreshList();
}

void SignMgr::RefreshList() {
  ComputeDayInterval();
  const int signDay = SignDay();
  for (SignInfo& info : signInfoList) info.Refresh(signDay, dayInterval);
}

SignInfo* SignMgr::GetSignInfo(int day) {
  // Before the first claim this looks for day 0, so the result is null unless the table has such a
  // row; TrySign treats that case as a quiet refusal, without an error.
  if (day == -1) day = SignDay();
  for (SignInfo& info : signInfoList)
    if (info.refSign->Day == day) return &info;
  return nullptr;
}

bool SignMgr::TrySign(bool isAd, int day, bool isSignAgain) {
  SignInfo* info = GetSignInfo(day);
  if (!info) {
    if (day != -1) dg::Log::Error("signInfo is null:" + std::to_string(day));
    return false;
  }
  if (info->signState != SignState::CanSign && !isSignAgain) return false;
  if (info->signState == SignState::CanSign) {
    // The states date from start-up; a clock set back since then must not move the date of
    // the last claim backwards (it would open a second claim on one day).
    if (ComputeDayInterval() < 1) {
      RefreshList();
      return false;
    }
    // CanSign is given only to the day after the stored count, so adding 1 lands on the claimed
    // day: with a count of 2, claiming day 3 stores 3.
    const int signDay = SignDay() + 1;
    SetSignDay(signDay);
    SetLastSignedTime(DateClock::Current().Today().ToGeneral());
    ComputeDayInterval();
    // Only this entry needs a new state: the day after it was locked and stays locked, as the
    // interval is now 0. The state is set before the messages, so their listeners see the day as
    // Signed.
    info->Refresh(signDay, dayInterval);
    Send::SendMsg(SendType::SignDayChange, MsgArgs::Of(signDay));
    Send::SendMsg(SendType::RefreshBtn);
  } else {
    SetCanSignAgain(false);
    Send::SendMsg(SendType::SignDayChange, MsgArgs::Of(SignDay()));
  }
  const int m = isAd ? 2 : 1;
  for (const auto& [type, number] : info->refSign->RewardList) {
    // Checked by division before multiplying, to avoid overflow. Doubled, 1073741823 still fits as
    // 2147483646, while 1073741824 is refused. Only that reward is skipped; the others are still
    // granted.
    if (number > INT_MAX / m || number < INT_MIN / m) {
      dg::Log::Error("Sign-in reward too large: " + std::to_string(number));
      continue;
    }
    Grant(type, m * number);
  }
  return true;
}

void SignMgr::Grant(RewardType type, int number) {
  auto addProp = [number](PropType prop) {
    LevelMgr& level = LevelMgr::Instance();
    if (level.levelInfo) level.AddPropUseCount(prop, number);
    else dg::Log::Error("Sign-in prop reward before the level manager is ready");
  };
  switch (type) {
    case RewardType::Coin: CurrencyMgr::Instance().AddCoin(number); break;
    case RewardType::DragonCoin: break;
    case RewardType::ADTicket: MyAdManager::AddADTicketCount(number); break;
    case RewardType::EliminateProp: addProp(PropType::Eliminate); break;
    case RewardType::ReducerProp: addProp(PropType::Reducer); break;
    case RewardType::SortProp: addProp(PropType::Sort); break;
    case RewardType::AtkRangeProp: addProp(PropType::AtkRange); break;
  }
}
