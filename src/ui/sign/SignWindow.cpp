// The sign-in window.
#include "ui/sign/SignWindow.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/window/CtrlFinder.h"
#include "framework/window/TbMsgTipWindow.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/sign/SignMgr.h"
#include "ui/RewardFlights.h"
#include "ui/RewardTargets.h"

namespace {

// SignMgr holds the sign-in state, and RefreshList draws the tiles and picks the buttons from it,
// on opening and at each SignDayChange. A claim first sends its rewards flying with FlyRewards and
// then calls TrySign; the two advertisement buttons do both inside the callback given to
// ShowRewardAD. The coin counter leaves out coins still in flight.
void SetShown(dg::Button* button, bool shown) {
  if (button) button->gameObject()->SetActive(shown);
}
}  // namespace

void SignWindow::Open() { WindowMgr::Instance().OpenWindow<SignWindow>(true); }

void SignWindow::InitCtrl() {
  btnClose = CtrlFinder::Get<dg::Button>(transform(), "Root/SignInPage/btn_close");
  // Emptied first so that a second call does not double the tiles. Days are matched to tiles by
  // position in this list, so the order of filling is the order of days.
  signProxyList.clear();
  if (dg::Transform* group = transform()->Find("Root/SignInPage/bg/rewardPage/group"))
    for (dg::Transform* tile : group->children()) signProxyList.push_back(std::make_unique<SignItemView>(tile));
  if (dg::Transform* seventh = transform()->Find("Root/SignInPage/bg/rewardPage/option7"))
    signProxyList.push_back(std::make_unique<SignItemView>(seventh));
  btnGet = CtrlFinder::Get<dg::Button>(transform(), "Root/SignInPage/bg/btn_group/btn_ok");
  btnDoubleAD = CtrlFinder::Get<dg::Button>(transform(), "Root/SignInPage/bg/btn_group/btn_ad");
  btnAgainAD = CtrlFinder::Get<dg::Button>(transform(), "Root/SignInPage/bg/btn_group/btn_ad1");
  txtTip = CtrlFinder::Get<dg::Text>(transform(), "Root/SignInPage/bg/txtTip");
  gold.Bind(CtrlFinder::Get<dg::Text>(transform(), "Root/SignInPage/bg/gold/num"));
}

void SignWindow::OnPreOpen() {
  RefreshList();
  // Coins still flying are held back: a balance of 150 with 50 pending shows 100.
  gold.Show(CurrencyMgr::Instance().Gold() - RewardFlights::Instance().Pending(RewardType::Coin));
}

void SignWindow::InitMsg() {
  CtrlFinder::OnClick(btnClose, [this] { OnCloseClick(); });
  CtrlFinder::OnClick(btnGet, [this] { OnGetClick(); });
  CtrlFinder::OnClick(btnDoubleAD, [this] { OnDoubleClick(); });
  CtrlFinder::OnClick(btnAgainAD, [this] { OnAgainADClick(); });
  Send::RegisterMsg(SendType::SignDayChange, BroadcastCallBack(this, &SignWindow::OnSignDayChange));
  Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack(this, &SignWindow::OnGoldChange));
}

void SignWindow::ClearMsg() {
  CtrlFinder::ClearClicks({btnClose, btnGet, btnDoubleAD, btnAgainAD});
  Send::UnregisterMsg(SendType::SignDayChange, BroadcastCallBack(this, &SignWindow::OnSignDayChange));
  Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack(this, &SignWindow::OnGoldChange));
}

void SignWindow::RefreshList() {
  SignMgr& sign = SignMgr::Instance();
  size_t shown = 0;
  for (const SignInfo& info : sign.signInfoList) {
    if (shown >= signProxyList.size()) {
      dg::Log::Error(kTileCountError);
      break;
    }
    // The tile keeps the address of this entry, so signInfoList must not move its entries while
    // the tiles show them.
    signProxyList[shown++]->SetData(&info);
  }
  // Tiles without a day (a shorter table) are hidden rather than left showing stale days.
  for (size_t i = shown; i < signProxyList.size(); ++i) signProxyList[i]->ClearData();

  // At most one choice is offered. An interval of 1 shows claim and double; 0 shows claim-again if
  // CanSignAgain allows it, and otherwise just the tip.
  const bool canClaim = sign.dayInterval > 0;
  const bool canAgain = sign.dayInterval <= 0 && sign.CanSignAgain();
  SetShown(btnGet, canClaim);
  SetShown(btnDoubleAD, canClaim);
  SetShown(btnAgainAD, canAgain);
  if (txtTip) txtTip->gameObject()->SetActive(!canClaim && !canAgain);
}

void SignWindow::FlyRewards(int day, int factor, bool isSignAgain) {
  const SignInfo* info = SignMgr::Instance().GetSignInfo(day);
  // Only a claim that will grant: the same test the claim makes.
  if (!info || !info->refSign || (info->signState != SignState::CanSign && !isSignAgain)) return;
  // The tile is found by comparing addresses, as RefreshList gave it the entry itself. Without a
  // match, or without a picture on the tile, `from` stays null.
  const dg::Transform* from = nullptr;
  for (const auto& tile : signProxyList)
    if (tile->signInfo == info && tile->imgRewardList) from = tile->imgRewardList->transform();
  // Each reward of the row flies, even those the tile does not draw; a reward of 50 with factor 2
  // flies as 100.
  for (const auto& [type, number] : info->refSign->RewardList) RewardTargets::Fly(type, factor * number, from);
}

void SignWindow::OnGetClick() {
  SignMgr& sign = SignMgr::Instance();
  // Must come before TrySign: FlyRewards lets only a CanSign day through, and a claimed day no
  // longer is one. With SignDay() at 3, the day claimed is 4.
  FlyRewards(sign.SignDay() + 1, 1, false);
  if (sign.TrySign(false, sign.SignDay() + 1, false)) TbMsgTipWindow::ShowTip(false, "Sign in Successful!");
}

void SignWindow::OnDoubleClick() {
  MyAdManager::Instance().ShowRewardAD(AdType::SignInDoubleReward, false, [this] {
    // The day is read when the callback runs, not at the tap. The factor 2 belongs with the `true`
    // given to TrySign; change them together, or the flights will not match the claim.
    SignMgr& sign = SignMgr::Instance();
    FlyRewards(sign.SignDay() + 1, 2, false);
    if (sign.TrySign(true, sign.SignDay() + 1, false)) TbMsgTipWindow::ShowTip(false, "Sign in Successful!");
  });
}

void SignWindow::OnAgainADClick() {
  MyAdManager::Instance().ShowRewardAD(AdType::SignInAgainReward, false, [this] {
    SignMgr& sign = SignMgr::Instance();
    // Claims SignDay() itself, not the day after: that day is already signed, so `true` is passed
    // to get past the CanSign test.
    FlyRewards(sign.SignDay(), 1, true);
    if (sign.TrySign(false, sign.SignDay(), true)) TbMsgTipWindow::ShowTip(false, "Sign in Again Successful!");
  });
}

void SignWindow::OnCloseClick() { CloseWindow(); }

void SignWindow::OnSignDayChange(const MsgArgs&) { RefreshList(); }

void SignWindow::OnGoldChange(const MsgArgs& objs) {
  // Held back by the pending coins as in OnPreOpen, so the counter does not run ahead of the
  // flights.
  if (objs.Is<double>(1)) gold.CountTo(objs.Get<double>(1) - RewardFlights::Instance().Pending(RewardType::Coin));
}
