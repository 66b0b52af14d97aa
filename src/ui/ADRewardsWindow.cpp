// Fills the prop or chest offer and gives the prop for an advertisement, a ticket or coins.
#include "ui/ADRewardsWindow.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/state/BattleMgr.h"
#include "framework/tables/RefShop.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "framework/window/TbMsgTipWindow.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"
#include "services/shop/ShopMgr.h"
#include "ui/BattleQueries.h"
#include "ui/BattleWindow.h"
#include "ui/RewardTargets.h"
#include "ui/ShopWindow.h"

namespace {
// The duration of the timed props, as the process's number format writes 10.0.
const std::string kPropSeconds = "10";
}  // namespace

// Offers either one prop or the chest, by switching between two child trees of the same window.
// OpenWindow has Fill store the prop and turret point, and the button handlers read them when
// tapped. During a battle a prop obtained here is used at once through a UseProp message;
// otherwise it is added to the player's count. InitCtrl has to find the controls before Fill
// writes to them or InitMsg hooks them.
void ADRewardsWindow::InitCtrl() {
  dg::Transform* root = transform();
  rootTr = CtrlFinder::Go(root, "Root");
  btnClose = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_close");
  txtTitle = CtrlFinder::Get<dg::Text>(root, "Root/bg/bg/title/Text");
  txtDesc = CtrlFinder::Get<dg::Text>(root, "Root/bg/detail");
  imgIcon = CtrlFinder::Get<dg::Image>(root, "Root/bg/detailBG/icon");
  txtUseTime = CtrlFinder::Get<dg::Text>(root, "Root/bg/detailBG/txt");
  btnAD = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_ad");
  btnTicket = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_ticket");
  btnCoin = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_coin");
  txtCoinPrice = CtrlFinder::Get<dg::Text>(root, "Root/bg/btn_coin/txt");
  chestTr = CtrlFinder::Go(root, "Chest");
  btnChest = CtrlFinder::Get<dg::Button>(root, "Chest/btn_ad");
  btnClose2 = CtrlFinder::Get<dg::Button>(root, "Chest/btn_close");
}

// Fills the window before opening it, so it never appears with the previous offer. Without an
// instance nothing is opened.
void ADRewardsWindow::OpenWindow(bool isChest, PropType _propType, int _turretPoint) {
  ADRewardsWindow* win = Instance();
  if (!win) return;
  win->Fill(isChest, _propType, _turretPoint);
  WindowMgr::Instance().OpenWindow<ADRewardsWindow>(true);
}

void ADRewardsWindow::Fill(bool isChest, PropType prop, int point) {
  CtrlFinder::SetActive(chestTr, isChest);
  CtrlFinder::SetActive(rootTr, !isChest);
  // The chest offer leaves propType and turretPoint as they were; its button goes to OpenChest,
  // which does not read them.
  if (isChest) return;
  propType = prop;
  turretPoint = point;
  auto texts = [this](const char* title, const char* desc, bool timed) {
    Util::SetText(txtTitle, title);
    // Puts the duration in place of {0}, giving "for 10 seconds"; the label by the icon then reads
    // "10s". Props without a duration hide that label.
    if (timed) Util::SetTextFormat(txtDesc, desc, {kPropSeconds});
    else Util::SetText(txtDesc, desc);
    if (txtUseTime) {
      txtUseTime->gameObject()->SetActive(timed);
      if (timed) txtUseTime->SetText(kPropSeconds + "s");
    }
  };
  switch (prop) {
    case PropType::Eliminate: texts("Assign Move", "Assign 1 box to move", false); break;
    case PropType::Reducer: texts("Slow down", "Slows down the dragon for {0} seconds", true); break;
    case PropType::Sort: texts("Change color", "Adjust the color of the dragon's body", false); break;
    case PropType::AtkRange: texts("Upgrade turrets", "Increased the range of the turret for {0} seconds", true); break;
    case PropType::UnlockTurret: texts("Unlock", "Unlock a new turret position", false); break;
    default: break;
  }
  // The sprite is chosen by the prop's enum number, so a prop with value 3 shows "item_3".
  // Renumbering PropType would change the icons.
  Util::SetSprite(imgIcon, "item_" + std::to_string(static_cast<int>(prop)), "UI");
  // Without a shop row there is no price, so the coin button is hidden. UnlockTurret ends here, as
  // ShopItemOf has no item of its own for it.
  const RefShop* row = RefShop::ForItem(ShopItemOf(prop));
  if (btnCoin) btnCoin->gameObject()->SetActive(row != nullptr);
  if (row && txtCoinPrice) txtCoinPrice->SetText(std::to_string(row->Price));
}

RewardType ADRewardsWindow::ShopItemOf(PropType prop) {
  switch (prop) {
    case PropType::Eliminate: return RewardType::EliminateProp;
    case PropType::Reducer: return RewardType::ReducerProp;
    case PropType::Sort: return RewardType::SortProp;
    case PropType::AtkRange: return RewardType::AtkRangeProp;
    default: return RewardType::DragonCoin;  // sold by no row
  }
}

// Gives the reason that ShowRewardAD records, names to the SDK and reports as a number in the
// "Level_Ad" event.
AdType ADRewardsWindow::AdTypeOf(PropType prop) {
  switch (prop) {
    case PropType::Eliminate: return AdType::UseEliminateProp;
    case PropType::Reducer: return AdType::UseReducerProp;
    case PropType::Sort: return AdType::UseSortProp;
    case PropType::AtkRange: return AdType::UseAtkRangeProp;
    case PropType::UnlockTurret: return AdType::UseAddTurret;
    default: return AdType::None;
  }
}

// The handlers capture this window, so every button hooked here must also be in the ClearMsg list.
void ADRewardsWindow::InitMsg() {
  CtrlFinder::OnClick(btnClose, [this] { CloseWindow(); });
  CtrlFinder::OnClick(btnClose2, [this] { CloseWindow(); });
  CtrlFinder::OnClick(btnAD, [this] { UseProp(true); });
  CtrlFinder::OnClick(btnTicket, [this] {
    // Out of tickets but not of coins: the shop sells both, and the tip says why it opened.
    if (MyAdManager::ADTicketCount() <= 0 && CurrencyMgr::Instance().Gold() > 0) {
      TbMsgTipWindow::ShowTip(false, MyAdManager::kNoTicketTip);
      WindowMgr::Instance().OpenWindow<ShopWindow>(true);
      return;
    }
    UseProp(false);
  });
  CtrlFinder::OnClick(btnCoin, [this] { BuyProp(); });
  CtrlFinder::OnClick(btnChest, [this] { OnBtnChestClick(); });
}

void ADRewardsWindow::ClearMsg() {
  CtrlFinder::ClearClicks({btnClose, btnClose2, btnAD, btnTicket, btnChest, btnCoin});
}

// Reads the count each frame instead of listening for ADTicketCountChange, so the button follows
// any change while the window is open.
void ADRewardsWindow::LateUpdate() {
  // With no ticket left the ticket button looks disabled, yet its tap still says why; a ticket
  // bought in the shop over this window brings it back.
  if (btnTicket) btnTicket->SetLooksDisabled(MyAdManager::ADTicketCount() <= 0);
}

void ADRewardsWindow::UseProp(bool isAD) {
  // Copied because an advertisement may end long after the tap: the reward must apply to the prop
  // offered then, even if Fill has since stored another.
  AdType reason = AdTypeOf(propType);
  PropType prop = propType;
  int point = turretPoint;
  std::function<void()> reward;
  // The battle state is read at the tap, not when the reward is earned, and decides between using
  // the prop at once and adding it to the count.
  if (BattleMgr::Instance().state == BattleState::Game) {
    // Checked before ShowRewardAD, so that no ticket or advertisement is spent on a move that no
    // basket can make.
    if (prop == PropType::Eliminate && !BattleQueries::HasCanUseBasket()) {
      TbMsgTipWindow::ShowTip(false, "No Goals");
      CloseWindow();
      return;
    }
    reward = [this, prop, point] {
      // Used at once: the icon flies to its button, which keeps its count.
      RewardTargets::Fly(RewardTargets::ItemOf(prop), 0, imgIcon ? imgIcon->transform() : nullptr);
      Send::SendMsg(SendType::UseProp, MsgArgs::Of(prop, true, point));
      CloseWindow();
    };
  } else {
    // Outside a battle the prop is kept: the flight carries 1 and the stored count grows by 1. The
    // window closes last, because the flight starts from its icon.
    reward = [this, prop] {
      RewardTargets::Fly(RewardTargets::ItemOf(prop), 1, imgIcon ? imgIcon->transform() : nullptr);
      LevelMgr::Instance().AddPropUseCount(prop, 1);
      CloseWindow();
    };
  }
  // A ticket runs the reward before this call returns; an advertisement runs it later. No failure
  // callback is passed, so after a refusal or a failed advertisement the window stays open for
  // another choice.
  MyAdManager::Instance().ShowRewardAD(reason, !isAD, std::move(reward));
}

// Has two routes to the same prop: outside a battle ShopMgr makes the purchase and counts the
// prop, while in a battle the coins are taken here and the prop is used without touching its
// count.
void ADRewardsWindow::BuyProp() {
  const RefShop* row = RefShop::ForItem(ShopItemOf(propType));
  // Covers props that no row sells, although Fill already hides the coin button for them.
  if (!row) return;
  if (BattleMgr::Instance().state != BattleState::Game) {
    // Off the battlefield the prop is counted, like a purchase in the shop.
    if (ShopMgr::Instance().Buy(*row) == BuyResult::Bought) CloseWindow();
    return;
  }
  // Comes before the payment, so no coins are taken for a move that cannot be made.
  if (propType == PropType::Eliminate && !BattleQueries::HasCanUseBasket()) {
    TbMsgTipWindow::ShowTip(false, "No Goals");
    CloseWindow();
    return;
  }
  // This route bypasses ShopMgr::Buy, so it needs its own balance check, and nothing below looks
  // at the result of MinusCoin. At a price of 100, a balance of 99 stops here and a balance of 100
  // pays and leaves 0.
  if (CurrencyMgr::Instance().Gold() < row->Price) {
    TbMsgTipWindow::ShowTip(false, ShopMgr::kShortTip);
    return;
  }
  // In a battle the prop is used at once: only the coins are kept.
  CurrencyMgr::Instance().MinusCoin(row->Price);
  dg::Log::Message("Shop: paid " + std::to_string(row->Price) + " coins for " + std::string(EnumName(row->Item)));
  // Sends the same message as the battle reward in UseProp, so a prop bought with coins acts like
  // one earned from an advertisement.
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(propType, true, turretPoint));
  CloseWindow();
}

void ADRewardsWindow::OnBtnChestClick() {
  // The chest is opened only by an advertisement: useTicket is false, so tickets are neither
  // checked nor spent.
  MyAdManager::Instance().ShowRewardAD(AdType::OpenChest, false, [this] { OpenChest(); });
}

// Runs once the advertisement's reward is earned. The flights start from pictures inside this
// window, so they are launched before it closes.
void ADRewardsWindow::OpenChest() {
  RewardTargets::Fly(RewardType::SortProp, LevelMgr::kChestSort, CtrlFinder::Tr(transform(), "Chest/bg/rewards/sort"));
  RewardTargets::Fly(RewardType::AtkRangeProp, LevelMgr::kChestAtkRange,
                     CtrlFinder::Tr(transform(), "Chest/bg/rewards/range"));
  LevelMgr::OpenChest();
  // Comes after LevelMgr::OpenChest, so the battle window refreshes from the new chest state. The
  // offer can also be open with no battle window, hence the null check.
  if (BattleWindow* battle = BattleWindow::Instance()) battle->RefreshChestOpenState();
  CloseWindow();
}
