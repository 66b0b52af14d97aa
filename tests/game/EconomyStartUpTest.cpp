// Start-up brings the economy up in its place: tickets, coins and the calendar are read, and
// the advertising manager hears the SDK's events.
#include "framework/persistence/LocalSave.h"
#include "framework/tables/RefCollect.h"
#include "game/Launch.h"
#include "services/ServicesTest.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/sign/SignMgr.h"

namespace {

using EconomyStartUpTest = dgtest::ServicesTest;

TEST_F(EconomyStartUpTest, ManagersReadWhatWasKept) {
  LocalSave::SetInt(MyAdManager::AD_TICKET_COUNT_KEY, 4);
  LocalSave::SetString(CurrencyMgr::GOLD, "320");
  LocalSave::SetInt("SignInDay", 2);
  LocalSave::SetInt("ROOM_CUR_LEVEL", 5);
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  Step();
  EXPECT_EQ(MyAdManager::ADTicketCount(), 4);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), 320);
  ASSERT_EQ(SignMgr::Instance().signInfoList.size(), 7u);
  EXPECT_EQ(SignMgr::Instance().GetSignInfo(3)->signState, SignState::CanSign);
  EXPECT_TRUE(static_cast<bool>(sdk->adEvents.rewardedClosed));
  EXPECT_TRUE(static_cast<bool>(sdk->adEvents.rewardedFailed));
  // The advertisement reports the stored level.
  MyAdManager::Instance().ShowRewardAD(AdType::OpenChest, false, nullptr);
  EXPECT_EQ(CallsStarting("event Level_Ad"), (std::vector<std::string>{"event Level_Ad 6 9"}));
  RefSign::cacheMap.clear();
  RefCollect::cacheMap.clear();
}

}  // namespace
