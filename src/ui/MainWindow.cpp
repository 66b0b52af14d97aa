// Fills the home screen (level, tickets, coins, sign-in tip, props) and starts the next battle.
#include "ui/MainWindow.h"

#include <string>
#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/state/GameStateMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/sign/SignMgr.h"
#include "ui/CollectWindow.h"
#include "ui/PlayerProgress.h"
#include "ui/RewardFlights.h"
#include "ui/ScreenChange.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"
#include "ui/sign/SignWindow.h"

using CtrlFinder::Get;
using CtrlFinder::Go;

// Binds the controls by their paths, fills them before the window opens and keeps them current
// through messages while it listens. InitCtrl has to run first, since the other methods work on
// the pointers and prop views it stores. The Refresh methods serve both the opening and the
// message handlers, so both paths show the same values. Ticket and coin figures leave out rewards
// that are still flying to their counters.
void MainWindow::InitCtrl() {
  dg::Transform* root = transform();
  txtADTicket = Get<dg::Text>(root, "Root/ticketBG/num");
  soundSwitches.Bind(CtrlFinder::Tr(root, "Root/sound"));
  btnSettings = Get<dg::Button>(root, "Root/btn_settings");
  imgADTicket = Get<dg::Image>(root, "Root/ticketBG/icon");
  gold.Bind(Get<dg::Text>(root, "Root/goldBG/num"));
  btnGold = Get<dg::Button>(root, "Root/goldBG");
  txtLevel = Get<dg::Text>(root, "Root/lvBG/lvBg/lv");
  lvBgNormal = Go(root, "Root/lvBG/lvBG");
  lvBgBoss = Go(root, "Root/lvBG/lvBG_boss");
  lvBgBossImg = Go(root, "Root/lvBG/lvBg/Image");
  signTips = Go(root, "Root/Left/SignIn_Btn/sign");
  btnSign = Get<dg::Button>(root, "Root/Left/SignIn_Btn");
  btnCollect = Get<dg::Button>(root, "Root/collect_Btn");
  btnPlay = Get<dg::Button>(root, "Root/btn_play");
  propParent = dynamic_cast<dg::RectTransform*>(CtrlFinder::Tr(root, "Root/BottomProp"));
  // btn_item_1 is only the pattern the buttons are cloned from; if it is missing the list stays
  // empty and the loops over it do nothing.
  propBtnViews = PropBtnView::CreateAll(Go(root, "Root/BottomProp/btn_item_1"));
}

void MainWindow::OnPreOpen() {
  RefreshTicket();
  // Shown at once here, whereas OnGoldChange counts towards the new value. With 500 coins owned
  // and 30 still in flight, the counter opens at 470.
  gold.Show(CurrencyMgr::Instance().Gold() - RewardFlights::Instance().Pending(RewardType::Coin));
  RefreshSignTip();
  RefreshBanner();
  LevelInfo* info = PlayerProgress::Info();
  // Levels are stored from zero, so index 0 reads "LEVEL 1".
  Util::SetTextFormat(txtLevel, "LEVEL {0}", {std::to_string(PlayerProgress::CurLevel() + 1)});
  // Without a progress record the level counts as a normal one, which agrees with CurLevel falling
  // back to 0.
  bool boss = info && info->IsBossLv();
  CtrlFinder::SetActive(lvBgNormal, !boss);
  CtrlFinder::SetActive(lvBgBoss, boss);
  CtrlFinder::SetActive(lvBgBossImg, boss);
  for (auto& v : propBtnViews) v->RefreshPropUseCount();
}

namespace {
using Handler = void (MainWindow::*)(const MsgArgs&);
// The messages the screen hears while open; registered and removed together.
constexpr std::pair<SendType, Handler> kHandlers[] = {
    {SendType::ADTicketCountChange, &MainWindow::OnADTicketCountChange},
    {SendType::GoldChange, &MainWindow::OnGoldChange},
    {SendType::RefreshBtn, &MainWindow::OnRefreshBtn},
    {SendType::RefreshPropCount, &MainWindow::OnRefreshPropCount},
    {SendType::RefreshBanner, &MainWindow::OnRefreshBanner},
    {SendType::SettingsChange, &MainWindow::OnSettingsChange},
};
}  // namespace

// Whatever is hooked up here has to be undone in ClearMsg. A new message goes into kHandlers,
// which serves both methods; a new button must be added to the ClearClicks list by hand.
void MainWindow::InitMsg() {
  for (const auto& [type, handler] : kHandlers) Send::RegisterMsg(type, BroadcastCallBack(this, handler));
  CtrlFinder::OnClick(btnSign, [] { SignWindow::Open(); });
  soundSwitches.InitBtn();
  CtrlFinder::OnClick(btnGold, [] { WindowMgr::Instance().OpenWindow<ShopWindow>(true); });
  CtrlFinder::OnClick(btnCollect, [] { WindowMgr::Instance().OpenWindow<CollectWindow>(true); });
  CtrlFinder::OnClick(btnSettings, [] { WindowMgr::Instance().OpenWindow<SettingsWindow>(true); });
  CtrlFinder::OnClick(btnPlay, [this] { OnBtnPlayClick(); });
}

void MainWindow::ClearMsg() {
  // The callback is built afresh from the same object and handler as at registration, so the two
  // calls must name the same pair.
  for (const auto& [type, handler] : kHandlers) Send::UnregisterMsg(type, BroadcastCallBack(this, handler));
  CtrlFinder::ClearClicks({btnSign, btnCollect, btnPlay, btnSettings, btnGold});
  soundSwitches.ClearBtn();
}

void MainWindow::RefreshTicket() {
  if (txtADTicket)
    txtADTicket->SetText(
        std::to_string(MyAdManager::ADTicketCount() - RewardFlights::Instance().Pending(RewardType::ADTicket)));
}

void MainWindow::RefreshSignTip() { CtrlFinder::SetActive(signTips, SignMgr::Instance().dayInterval > 0); }

void MainWindow::RefreshBanner() {
  // Follows the banner's height: a banner of 90 puts the bar at 100, and no height leaves it at
  // 10.
  if (propParent) propParent->SetAnchoredPosition({0, MyAdManager::Instance().GetBannerHeigh() + kBarLift});
}

void MainWindow::OnBtnPlayClick() {
  // The level is set up in the callback handed to ScreenChange, not at the tap itself; with no
  // progress record that step is skipped.
  ScreenChange::To(transform(), GameState::Battle, &inChangeWindow, [] {
    if (LevelInfo* info = PlayerProgress::Info()) info->InitAll(false);
  });
}

void MainWindow::OnADTicketCountChange(const MsgArgs&) {
  RefreshSignTip();
  RefreshTicket();
}
void MainWindow::OnGoldChange(const MsgArgs& objs) {
  // The new total is read as a double from argument 1; a message without one there leaves the
  // counter alone. Coins in flight are held back as in OnPreOpen.
  if (objs.Is<double>(1)) gold.CountTo(objs.Get<double>(1) - RewardFlights::Instance().Pending(RewardType::Coin));
}
void MainWindow::OnRefreshBtn(const MsgArgs&) { RefreshSignTip(); }
void MainWindow::OnRefreshPropCount(const MsgArgs&) {
  for (auto& v : propBtnViews) v->RefreshPropUseCount();
}
void MainWindow::OnRefreshBanner(const MsgArgs&) { RefreshBanner(); }
void MainWindow::OnSettingsChange(const MsgArgs&) { soundSwitches.Refresh(); }
