// The game's one entry to advertising: rewarded advertisements by reason, the ad tickets that
// stand in for one, the battle pause while an advertisement covers the game, and the
// "Level_Ad" event. The game shows no interstitials and no banner.
//
// Use: MyAdManager::Instance().ShowRewardAD(AdType::Relive, useTicket, done);
// `done` runs once, when the reward is earned (after the advertisement's countdown) or at
// once for a ticket. Nothing runs when there is no advertisement or ticket (a tip says so),
// or when the advertisement is closed early or fails.
#pragma once

#include <functional>

#include "framework/core/Singleton.h"
#include "services/ads/AdType.h"

class MyAdManager : public Singleton<MyAdManager> {
 public:
  static constexpr const char* AD_TICKET_COUNT_KEY = "AD_Ticket_Count";
  // The tip of a ticket button pressed with no ticket left.
  static constexpr const char* kNoTicketTip = "Insufficient Advertising Tickets!";

  // Reason of the last requested advertisement.
  static inline AdType showAdType = AdType::None;
  // Runs 0.1 s after a full-screen advertisement closes; always empty in this game.
  static inline std::function<void()> interADDoneCallback;

  std::function<void()> rewardDoneCallBack;  // the reward of the advertisement being shown
  bool hasOpenFullWindow = false;
  bool showBanner = false;  // the game shows no banner; kept for callers that ask

  // Start-up: reads the ticket count and subscribes to the SDK's advertising events.
  void Init();

  static int ADTicketCount() { return m_ADTicketCount; }
  // Stores the count and posts ADTicketCountChange. A negative count is refused with a
  // logged error; returns whether it was applied.
  static bool SetADTicketCount(int value);
  // Adds `count` tickets (a reward); refused with a logged error when it would overflow or
  // go below zero.
  static bool AddADTicketCount(int count);

  // Asks the SDK; each check is a line of analytics.jsonl, so ask when the player asks.
  static bool IsRewardADReady();
  // A ticket (`useTicket`) or a rewarded advertisement for `_adType`; see the file comment.
  // `failedCallBack` runs when a requested advertisement fails to show.
  void ShowRewardAD(AdType _adType, bool useTicket, std::function<void()> doneCallBack,
                    std::function<void()> failedCallBack = nullptr);
  // The SDK's reward action: the pending reward, once.
  void SuccessRewardAD();
  // The battle stops while an advertisement covers it and goes on after.
  void ADBeforeCallBack();
  void ADAfterCallBack();

  // Shows nothing and never calls `doneCallBack`: the game has no interstitials.
  void ShowInterstitialAD(std::function<void()> doneCallBack);
  // A full-screen window (the game-over window) opens or closes; opening hides the banner.
  void SetOpenFullWindow(bool open);
  // No banner is ever shown, so windows lay out their bottom bars without one.
  float GetBannerHeigh() const { return 0; }

 private:
  friend class Singleton<MyAdManager>;
  MyAdManager();
  ~MyAdManager() override;

  static inline int m_ADTicketCount = 0;
};
