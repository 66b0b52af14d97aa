// Rewarded advertisements, ad tickets and the battle pause around advertisements.
#include "services/ads/MyAdManager.h"

#include <climits>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/sdk/PublisherSdkMgr.h"
#include "framework/state/DragonHold.h"
#include "framework/util/ToolMgr.h"
#include "framework/window/TbMsgTipWindow.h"
#include "progression/analytics/TrackCustomEventMgr.h"
#include "progression/level/LevelMgr.h"

namespace {
// Pays a reward either for a ticket, at once, or for an advertisement, through callbacks the
// publisher SDK makes later. On the advertisement path the dragons are held first, the reward is
// parked in rewardDoneCallBack, SuccessRewardAD runs it, and a closed or failed event releases the
// hold. The ticket count is a static field mirrored in LocalSave, so Init has to load it and hook
// the SDK events before either path is used.
PublisherSdk& Sdk() { return PublisherSdkMgr::Instance().sdk(); }

// Turns the zero-based CurLevel() into a level number from 1: CurLevel() 4 gives 5. Without a
// level manager or level info the answer is 1.
int CurrentLevelNumber() {
  if (!LevelMgr::HasInstance()) return 1;
  const auto& info = LevelMgr::Instance().levelInfo;
  return (info ? info->CurLevel() : 0) + 1;
}
}  // namespace

MyAdManager::MyAdManager() {
  // Process-wide fields start over with a new manager.
  showAdType = AdType::None;
  interADDoneCallback = nullptr;
  m_ADTicketCount = 0;
}

MyAdManager::~MyAdManager() {
  if (!PublisherSdkMgr::HasInstance()) return;
  PublisherSdk::AdEvents& events = PublisherSdkMgr::Instance().sdk().adEvents;
  // The handlers set by Init capture this, so they must not outlive the manager.
  events = {};
}

void MyAdManager::Init() {
  m_ADTicketCount = LocalSave::GetInt(AD_TICKET_COUNT_KEY, 0);
  if (m_ADTicketCount < 0) {
    dg::Log::Error("AD_Ticket_Count was negative (" + std::to_string(m_ADTicketCount) + "); counting 0");
    m_ADTicketCount = 0;
  }
  PublisherSdk::AdEvents& events = Sdk().adEvents;
  // Closing and failing share one handler, because either way the hold taken before the
  // advertisement has to be released.
  events.rewardedClosed = [this] { ADAfterCallBack(); };
  events.rewardedFailed = [this] { ADAfterCallBack(); };
  events.fullScreenShown = [this] { ADBeforeCallBack(); };
  events.fullScreenClosed = [this] { ADAfterCallBack(); };
  events.bannerLoaded = [] {};  // the game shows no banner
}

bool MyAdManager::SetADTicketCount(int value) {
  if (value < 0) {
    dg::Log::Error("Ad ticket count refused: " + std::to_string(value) + " is below 0 (count stays " +
                   std::to_string(m_ADTicketCount) + ")");
    return false;
  }
  // The field and the store change before the message goes out, so a listener that reads the count
  // sees the new value.
  m_ADTicketCount = value;
  LocalSave::SetInt(AD_TICKET_COUNT_KEY, value);
  Send::SendMsg(SendType::ADTicketCountChange);
  return true;
}

bool MyAdManager::AddADTicketCount(int count) {
  // The first test avoids computing a sum that overflows: with 2147483640 tickets and 10 more,
  // INT_MAX - 10 is 2147483637, which is less than the count, so the change is refused. A negative
  // count is caught by the sum: 3 + -5 is below zero.
  if ((count > 0 && m_ADTicketCount > INT_MAX - count) || m_ADTicketCount + count < 0) {
    dg::Log::Error("Ad ticket change refused: " + std::to_string(m_ADTicketCount) + " + " + std::to_string(count) +
                   " is out of range");
    return false;
  }
  return SetADTicketCount(m_ADTicketCount + count);
}

bool MyAdManager::IsRewardADReady() { return Sdk().IsRewardedAdReady(); }

void MyAdManager::ShowRewardAD(AdType _adType, bool useTicket, std::function<void()> doneCallBack,
                               std::function<void()> failedCallBack) {
  showAdType = _adType;
  if (useTicket) {
    if (m_ADTicketCount <= 0) {
      TbMsgTipWindow::ShowTip(false, kNoTicketTip);
      return;
    }
    // The ticket is spent before the reward runs, so a reward that reads the count sees it already
    // reduced.
    SetADTicketCount(m_ADTicketCount - 1);
    if (doneCallBack) doneCallBack();
    return;
  }
  if (!IsRewardADReady()) {
    TbMsgTipWindow::ShowNoAdTip();
    return;
  }
  const int level = CurrentLevelNumber();
  TrackCustomEventMgr::TrackCustomEvent(level, "Level_Ad", {int64_t{level}, int64_t{static_cast<int32_t>(showAdType)}});
  ADBeforeCallBack();
  // Stored before the SDK is asked, so the success callback finds the reward however early it
  // comes.
  rewardDoneCallBack = std::move(doneCallBack);
  Sdk().ShowRewardedAd(
      EnumName(_adType), [this] { SuccessRewardAD(); }, std::move(failedCallBack));
}

void MyAdManager::SuccessRewardAD() {
  // Cleared before it runs, so a reward that asks for another advertisement keeps the new one.
  auto done = std::move(rewardDoneCallBack);
  rewardDoneCallBack = nullptr;
  if (done) done();
}

void MyAdManager::ADBeforeCallBack() { DragonHold::Hold(DragonHold::kAdvertisement); }

void MyAdManager::ADAfterCallBack() {
  // Only the advertisement's own hold: an offer or a pause under it still holds the dragons.
  DragonHold::Release(DragonHold::kAdvertisement);
  // The delayed function captures nothing and uses only static fields, so it does not depend on
  // this manager still existing 0.1 s later.
  ToolMgr::DelayCallBack(
      [] {
        auto done = std::move(interADDoneCallback);
        interADDoneCallback = nullptr;
        if (done) done();
      },
      0.1f);
}

void MyAdManager::ShowInterstitialAD(std::function<void()> doneCallBack) { (void)doneCallBack; }

void MyAdManager::SetOpenFullWindow(bool open) {
  hasOpenFullWindow = open;
  if (!open) return;
  Sdk().HideBanner();
  Send::SendMsg(SendType::RefreshBanner);
}
