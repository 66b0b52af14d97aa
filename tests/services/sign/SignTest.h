// Sign-in tests: a clock standing at a chosen local date, the sign-in table, and the managers a
// claim pays into, started as the game starts them.
#pragma once

#include <memory>

#include "framework/persistence/DateClock.h"
#include "framework/persistence/FixedDateClock.h"
#include "framework/tables/RefDataMgr.h"
#include "framework/tables/RefSign.h"
#include "progression/level/LevelMgr.h"
#include "services/ServicesTest.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/sign/SignMgr.h"

namespace dgtest {

class SignTest : public ServicesTest {
 protected:
  static constexpr int kOffset = 60;  // the player's zone: UTC+1

  SignTest() { StartOn(2026, 1, 5); }
  ~SignTest() override {
    DateClock::Set(nullptr);
    RefSign::cacheMap.clear();
  }

  // Sets the local clock to 10:00 on that date (keeping the store), then starts the managers.
  void StartOn(int year, int month, int day) {
    if (started_) Restart();
    Boot(year, month, day);
  }
  // Starts the managers on that date without restarting first.
  void Boot(int year, int month, int day) {
    SetDate(year, month, day);
    RefSign::cacheMap.clear();
    RefDataMgr::Instance().InitBasic();
    MyAdManager::Instance().Init();
    CurrencyMgr::Instance().Init();
    SignMgr::Instance().Init();
    LevelMgr::Instance().Init();
    started_ = true;
  }
  // Moves the clock without restarting.
  void SetDate(int year, int month, int day) {
    auto local = *DateTime::FromParts(year, month, day, 10);
    auto clock = std::make_shared<FixedDateClock>(DateTime{}, kOffset);
    clock->SetLocal(local);
    DateClock::Set(clock);
  }
  SignMgr& sign() { return SignMgr::Instance(); }
  std::vector<SignState> States() {
    std::vector<SignState> out;
    for (const SignInfo& i : sign().signInfoList) out.push_back(i.signState);
    return out;
  }
  static std::vector<SignState> Expect(int signedDays, bool todayOpen) {
    std::vector<SignState> out;
    for (int d = 1; d <= SignMgr::MaxSignDay; ++d)
      out.push_back(d <= signedDays                    ? SignState::Signed
                    : d == signedDays + 1 && todayOpen ? SignState::CanSign
                                                       : SignState::SignLock);
    return out;
  }

 private:
  bool started_ = false;
};

}  // namespace dgtest
