// The day clock against a set local time and zone: day changes, the countdown, time stamps.
#include "framework/persistence/TimeMgr.h"

#include "framework/bus/Send.h"
#include "framework/persistence/FixedDateClock.h"
#include "framework/persistence/LocalSave.h"
#include "support/GameTest.h"

namespace {

constexpr int kUtcPlus8 = 8 * 60;

// Puts a hand-set clock behind DateClock, so that TimeMgr sees exactly the local time a test
// chooses. The fixture shares ownership of the clock with DateClock and moves it through SetLocal
// or Advance; the engine's own time is stepped separately.
class TimeMgrTest : public dgtest::GameTest {
 protected:
  // The member initialisers have already run when this body starts, so the clock exists by now.
  TimeMgrTest() { DateClock::Set(clock); }
  // DateClock outlives the fixture, so the test's clock has to be taken out again or it would
  // carry over to the next test.
  ~TimeMgrTest() override { DateClock::Set(nullptr); }
  // Sets the local wall-clock time in UTC+8.
  void SetLocal(int y, int mo, int d, int h, int mi, int s, int64_t fraction = 0) {
    // The fraction is in ticks of 100 ns: 5000000 is half a second.
    clock->SetLocal(*DateTime::FromParts(y, mo, d, h, mi, s, fraction));
  }
  std::shared_ptr<FixedDateClock> clock = std::make_shared<FixedDateClock>(DateTime{}, kUtcPlus8);
  TimeMgr& mgr = TimeMgr::Instance();
};

// The stamps are one day and three days old. Both end at today's midnight with an interval of 0,
// so the number of days missed makes no difference to the result.
TEST_F(TimeMgrTest, AnOldStampMovesToTodaysMidnight) {
  for (const char* stamp : {"1/4/2025 12:00:00 AM", "1/2/2025 12:00:00 AM"}) {
    SCOPED_TRACE(stamp);
    SetLocal(2025, 1, 5, 10, 0, 0);
    LocalSave::SetString(TimeMgr::LAST_DATE_TIME, stamp);
    mgr.Init();
    EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "1/5/2025 12:00:00 AM");
    EXPECT_EQ(mgr.dayInterval, 0);
    // From 10:00 to the next midnight is 14 hours.
    EXPECT_EQ(mgr.GetNexDayIntervalDes(), "14:00:00");
  }
}

TEST_F(TimeMgrTest, AFreshStartStampsTodayAndCountsDown) {
  SetLocal(2025, 1, 5, 23, 59, 30);
  mgr.Init();
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "1/5/2025 12:00:00 AM");
  EXPECT_FALSE(mgr.CheckDayInterval());
  EXPECT_EQ(mgr.GetNexDayIntervalDes(), "00:00:30");

  // Midnight passes while the game runs: the tick that sees it reads zero, the next one
  // counts down from about a day.
  SetLocal(2025, 1, 6, 0, 0, 0, 5000000);
  // This call itself notices the new day: it moves the stamp to 6 January and returns zero for
  // this one tick. The next call measures to the midnight after.
  EXPECT_EQ(mgr.GetNexDayIntervalDes(), "00:00:00");
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "1/6/2025 12:00:00 AM");
  clock->Advance(DateTime::TicksPerSecond);
  // The clock now stands at 00:00:01.5, which leaves 23:59:58.5; the half second is cut off, not
  // rounded up.
  EXPECT_EQ(mgr.GetNexDayIntervalDes(), "23:59:58");
}

TEST_F(TimeMgrTest, AnUnreadableStampIsKeptAsideAndTodayIsUsed) {
  SetLocal(2025, 1, 5, 8, 0, 0);
  LocalSave::SetString(TimeMgr::LAST_DATE_TIME, "5.1.2025 00:00");
  // Init copies the unreadable text to the .corrupt key before it writes today's stamp over it; in
  // the other order the text would be lost.
  mgr.Init();
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "\"LAST_DATE_TIME\" is not a valid day stamp"));
  EXPECT_EQ(LocalSave::GetString("LAST_DATE_TIME.corrupt", ""), "5.1.2025 00:00");
  EXPECT_EQ(LocalSave::GetString(TimeMgr::LAST_DATE_TIME, ""), "1/5/2025 12:00:00 AM");
}

TEST_F(TimeMgrTest, UpdatePostsTheCountdownOncePerSecondOfGameTime) {
  SetLocal(2025, 1, 5, 23, 0, 0);
  mgr.Init();
  std::vector<std::string> got;
  Send::RegisterMsg(SendType::RefreshSecondTime, BroadcastCallBack(this, "countdown", [&](const MsgArgs& a) {
                      got.push_back(a.Get<std::string>(0));
                    }));
  // Seven steps of 0.25 s make 1.75 s of game time, enough for one post. The eighth step below
  // completes 2 s and brings the second.
  for (int i = 0; i < 7; ++i) {
    engine().Step(0.25f);
    mgr.Update();
  }
  ASSERT_EQ(got.size(), 1u);
  // Still a full hour, because stepping the engine does not move the fixed wall clock.
  EXPECT_EQ(got[0], "01:00:00");
  engine().Step(0.25f);
  mgr.Update();
  EXPECT_EQ(got.size(), 2u);
}

TEST_F(TimeMgrTest, TimeStampsCountFromTheUnixEpochRoundedToEven) {
  // Exact halves go to the even neighbour: 0.5 s gives 0 but 1.5 s gives 2. In milliseconds, 5000
  // ticks are 0.5 and give 0, while 15000 (1.5) and 25000 (2.5) both give 2.
  struct Case {
    int64_t ticksAfterEpoch;
    int64_t seconds, millis;
  } cases[] = {
      {DateTime::TicksPerSecond, 1, 1000},
      {DateTime::TicksPerSecond / 2, 0, 500},
      {DateTime::TicksPerSecond * 3 / 2, 2, 1500},
      {5000, 0, 0},
      {15000, 0, 2},
      {25000, 0, 2},
  };
  for (const auto& c : cases) {
    DateTime utc;
    utc.ticks = DateTime::UnixEpochTicks + c.ticksAfterEpoch;
    utc.kind = DateTime::Kind::Utc;
    // Replaces the fixture's clock with one standing at this case's instant; the fixture's
    // destructor takes out whichever clock is set last.
    DateClock::Set(std::make_shared<FixedDateClock>(utc, kUtcPlus8));
    EXPECT_EQ(TimeMgr::GetTimeStamp(true), c.seconds) << c.ticksAfterEpoch;
    EXPECT_EQ(TimeMgr::GetTimeStamp(false), c.millis) << c.ticksAfterEpoch;
  }
  // Uses the clock of the last case, 2.5 ms after the epoch. Midnight UTC is 8:00 in UTC+8, so the
  // text is in local time while the stamps above count from UTC.
  EXPECT_EQ(TimeMgr::GetTimeDesc(), "1/1/1970 8:00:00 AM");
}

}  // namespace
