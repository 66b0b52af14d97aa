// The sign-in calendar: day 1, the next day, missed days, day 7 to day 1, double and
// claim-again rewards, clock changes and damaged saves.
#include "services/sign/SignMgr.h"

#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "services/sign/SignTest.h"
#include "services/sign/TaskType.h"

namespace {

// Walks the seven-day calendar by moving a fixed clock and claiming through TrySign. StartOn()
// restarts on the same store at a new date, SetDate() moves the clock under a running game, and
// States() against Expect(n, open) compares all the tiles at once: n signed, the next one open or
// locked. Listen() records the messages in order. A new balance starts at 50 coins, which the
// reward sums below include.
class SignMgrTest : public dgtest::SignTest {
 protected:
  // Records the sign-in messages as "task", "day <n>" and "btn".
  void Listen() {
    // Drops what an earlier call recorded, so that a test can start a new list halfway through.
    messages.clear();
    Send::RegisterMsg(SendType::TaskValueChange, BroadcastCallBack(this, "task", [this](const MsgArgs& a) {
                        EXPECT_EQ(a.Get<TaskType>(0), TaskType::SignInDay);
                        messages.push_back("task");
                      }));
    Send::RegisterMsg(SendType::SignDayChange, BroadcastCallBack(this, "day", [this](const MsgArgs& a) {
                        messages.push_back("day " + std::to_string(a.Get<int>(0)));
                      }));
    Send::RegisterMsg(SendType::RefreshBtn,
                      BroadcastCallBack(this, "btn", [this](const MsgArgs&) { messages.push_back("btn"); }));
  }
  int Props(PropType p) { return LevelMgr::Instance().levelInfo->GetPropUseCount(p); }
  std::vector<std::string> messages;
};

TEST_F(SignMgrTest, FreshInstallOffersDayOne) {
  EXPECT_EQ(sign().SignDay(), 0);
  // With no claim yet, the interval already reads 1, as if the last claim had been yesterday; that
  // is what opens day 1.
  EXPECT_EQ(sign().dayInterval, 1);
  EXPECT_TRUE(sign().CanSignAgain());
  EXPECT_EQ(States(), Expect(0, true));
}

TEST_F(SignMgrTest, DayOneOnceThenTheNextDay) {
  Listen();
  ASSERT_TRUE(sign().TrySign(false, 1, false));
  // The order counts as well: task first, then the new day, then the button.
  EXPECT_EQ(messages, (std::vector<std::string>{"task", "day 1", "btn"}));
  EXPECT_EQ(sign().SignDay(), 1);
  EXPECT_EQ(sign().LastSignedTime(), "1/5/2026 12:00:00 AM");
  EXPECT_EQ(sign().dayInterval, 0);
  // 50 to start with plus 100 for day 1.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 150);
  EXPECT_EQ(States(), Expect(1, false));
  EXPECT_FALSE(sign().TrySign(false, 1, false));
  // Day 2 is next in the calendar but today's claim is used up, so asking for the next day is
  // refused as well.
  EXPECT_FALSE(sign().TrySign(false, 2, false));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 150);

  StartOn(2026, 1, 6);
  EXPECT_EQ(States(), Expect(1, true));
  ASSERT_TRUE(sign().TrySign(false, 2, false));  // a Reducer prop
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 150);
  EXPECT_EQ(Props(PropType::Reducer), 1);
}

TEST_F(SignMgrTest, MissedDaysContinueTheCalendar) {
  ASSERT_TRUE(sign().TrySign(false, 1, false));
  StartOn(2026, 1, 8);
  // Claimed on the 5th, started on the 8th: 8 - 5 = 3. A gap above 1 opens the next day and does
  // not send the calendar back to day 1.
  EXPECT_EQ(sign().dayInterval, 3);
  EXPECT_EQ(sign().SignDay(), 1);
  EXPECT_EQ(States(), Expect(1, true));
}

TEST_F(SignMgrTest, AfterDaySevenTheCalendarStartsOver) {
  // Writes the saved state directly, to reach a finished week without seven claims; the restart in
  // StartOn reads it.
  LocalSave::SetInt("SignInDay", 7);
  LocalSave::SetString(SignMgr::LAST_SIGNED_TIME, "1/5/2026 12:00:00 AM");
  StartOn(2026, 1, 5);  // same day: day 7 stays claimed
  EXPECT_EQ(States(), Expect(7, false));
  // StartOn would restart and boot in one call. Here the steps are split so that the listeners are
  // in place before the boot, which is when the start-over sends its message.
  Restart();
  Listen();
  Boot(2026, 1, 6);
  EXPECT_EQ(messages, (std::vector<std::string>{"task"}));
  EXPECT_EQ(sign().SignDay(), 0);
  EXPECT_EQ(States(), Expect(0, true));
}

TEST_F(SignMgrTest, DoubleClaimAndClaimAgain) {
  ASSERT_TRUE(sign().TrySign(true, 1, false));
  // 50 + 2 x 100 = 250 for the doubled claim.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 250);
  Listen();
  // Claiming again passes -1 for the day and pays the day already signed, once and undoubled: 250
  // + 100 = 350. SignDay stays 1, so the calendar does not move on.
  ASSERT_TRUE(sign().TrySign(false, -1, true));
  EXPECT_EQ(messages, (std::vector<std::string>{"day 1"}));  // no RefreshBtn
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 350);
  EXPECT_FALSE(sign().CanSignAgain());
  EXPECT_EQ(sign().SignDay(), 1);

  StartOn(2026, 1, 5);  // a restart on the same day keeps it spent
  EXPECT_FALSE(sign().CanSignAgain());
  StartOn(2026, 1, 6);
  EXPECT_TRUE(sign().CanSignAgain());
}

TEST_F(SignMgrTest, EveryRewardOfARowIsGrantedAndDoubled) {
  // Six days signed make day 7 the next one; no claim date is stored, so it is open at once.
  LocalSave::SetInt("SignInDay", 6);
  StartOn(2026, 1, 5);
  // A table may give several rewards a day (the tile shows the first).
  RefSign::cacheMap[7].RewardList = {{RewardType::Coin, 800},
                                     {RewardType::ADTicket, 3},
                                     {RewardType::EliminateProp, 2},
                                     {RewardType::SortProp, 2},
                                     {RewardType::AtkRangeProp, 2}};
  ASSERT_TRUE(sign().TrySign(true, 7, false));
  // Each amount is doubled, not just the first: 800 x 2 = 1600 coins here, 3 x 2 = 6 tickets
  // below.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50 + 1600);
  EXPECT_EQ(MyAdManager::ADTicketCount(), 6);
  EXPECT_EQ(Props(PropType::Eliminate), 4);
  EXPECT_EQ(Props(PropType::Sort), 4);
  EXPECT_EQ(Props(PropType::AtkRange), 4);
  // The restart brings back the table's own rows, but what was paid comes from the store, neither
  // lost nor paid twice.
  StartOn(2026, 1, 6);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 1650);
  EXPECT_EQ(MyAdManager::ADTicketCount(), 6);
}

TEST_F(SignMgrTest, AMissingDayIsAnError) {
  EXPECT_FALSE(sign().TrySign(false, 9, false));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "signInfo is null:9"));
  // Without this the error for day 9 would still be in the log and the check below would fail.
  log.Clear();
  EXPECT_FALSE(sign().TrySign(false, -1, false));  // day 0 has no row, and says nothing
  EXPECT_FALSE(log.Contains(dg::LogLevel::Error, "signInfo is null"));
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 50);
}

TEST_F(SignMgrTest, AClockSetBackNeitherGrantsASecondClaimNorLosesTheCalendar) {
  ASSERT_TRUE(sign().TrySign(false, 1, false));
  StartOn(2026, 1, 6);
  ASSERT_TRUE(sign().TrySign(false, 2, false));
  StartOn(2026, 1, 2);  // set back
  // Last claim on the 6th, clock at the 2nd: 2 - 6 = -4. Only an interval above 0 opens a day, so
  // no tile can be claimed.
  EXPECT_EQ(sign().dayInterval, -4);
  EXPECT_EQ(States(), Expect(2, false));
  StartOn(2026, 1, 6);  // back to the real day: still claimed
  EXPECT_EQ(States(), Expect(2, false));
  // The claim date was still the 6th, so the 7th is one day on and opens day 3; the start on the
  // 2nd did not overwrite it.
  StartOn(2026, 1, 7);
  EXPECT_EQ(States(), Expect(2, true));
  // Set back while the game runs, after the day was offered at start-up.
  SetDate(2026, 1, 6);
  // Day 3 was offered at start-up, so the states are out of date now; TrySign has to look at the
  // clock again and not rely on them.
  EXPECT_FALSE(sign().TrySign(false, 3, false));
  EXPECT_EQ(sign().LastSignedTime(), "1/6/2026 12:00:00 AM");
  // The refused attempt also corrects the tiles: day 3 is locked again.
  EXPECT_EQ(States(), Expect(2, false));
  EXPECT_EQ(sign().SignDay(), 2);
}

TEST_F(SignMgrTest, AClockFarAheadClaimsOnceAndKeepsTheCalendar) {
  ASSERT_TRUE(sign().TrySign(false, 1, false));
  // More than five years ahead still opens a single day, not one for each day passed.
  StartOn(2031, 6, 1);
  EXPECT_EQ(States(), Expect(1, true));
  ASSERT_TRUE(sign().TrySign(false, 2, false));
  EXPECT_FALSE(sign().TrySign(false, 3, false));
  // The stored claim date is now in 2031, so the interval is negative and the calendar stays
  // locked, while the two signed days are kept.
  StartOn(2026, 1, 6);  // corrected: the claim date stays ahead, nothing more to claim
  EXPECT_EQ(sign().SignDay(), 2);
  EXPECT_EQ(States(), Expect(2, false));
}

TEST_F(SignMgrTest, AnUnreadableClaimDateCountsAsToday) {
  LocalSave::SetString(SignMgr::LAST_SIGNED_TIME, "yesterday-ish");
  StartOn(2026, 1, 5);
  // Nothing is signed, yet day 1 is locked: taking the date as today costs the player at most a
  // day, while treating it as no claim could pay twice.
  EXPECT_EQ(States(), Expect(0, false));
  EXPECT_EQ(LocalSave::GetString("LastSignedTime.corrupt", ""), "yesterday-ish");
  // The next date opens day 1, so the damaged text does not block the calendar for good.
  StartOn(2026, 1, 6);
  EXPECT_EQ(States(), Expect(0, true));
}

}  // namespace
