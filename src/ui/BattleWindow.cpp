// The battle screen's controls, its bus handlers, the chest timer and the prop bar's placement.
#include "ui/BattleWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/bus/Send.h"
#include "framework/util/ToolMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "framework/window/TbMsgTipWindow.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "ui/ADRewardsWindow.h"
#include "ui/CollectWindow.h"
#include "ui/PauseWindow.h"
#include "ui/PlayerProgress.h"
#include "ui/RewardFlights.h"
#include "ui/RowLayout.h"

using CtrlFinder::Get;
using CtrlFinder::Go;

// Finds the screen's controls by their paths under the window's root, so an object renamed in the
// layout must be renamed here too. OnPreOpen fills these controls from the level, ticket, banner
// and chest state, InitMsg ties them to clicks and bus messages, and Update does the work of each
// frame.
void BattleWindow::InitCtrl() {
  dg::Transform* root = transform();
  btnPause = Get<dg::Button>(root, "Root/btn_pause");
  txtTicketCount = Get<dg::Text>(root, "Root/ticketBG/num");
  btnCollect = Get<dg::Button>(root, "Root/percentBG");
  propParent = dynamic_cast<dg::RectTransform*>(CtrlFinder::Tr(root, "Root/BottomProp"));
  bottomBG = dynamic_cast<dg::RectTransform*>(root->Find("Root/BottomBG"));
  barRow_ = propParent ? propParent->gameObject()->GetComponent<RowLayout>() : nullptr;
  txtLevel = Get<dg::Text>(root, "Root/lv");
  txtSpeed = Get<dg::Text>(root, "Root/btnSpeed");
  btnSpeed = Get<dg::Button>(root, "Root/btnSpeed");
  txtProgress = Get<dg::Text>(root, "Root/percentBG/txtNum");
  imgProgressBG = Get<dg::Image>(root, "Root/percentBG/BG");
  imgProgress = Get<dg::Image>(root, "Root/percentBG/percent");
  chestTr = Go(root, "Root/BottomProp/btn_chest");
  activeChestTr = Go(root, "Root/BottomProp/btn_chest/active");
  inActiveChestTr = Go(root, "Root/BottomProp/btn_chest/inactive");
  txtChestTime = Get<dg::Text>(root, "Root/BottomProp/btn_chest/inactive/time");
  imgChest = Get<dg::Image>(root, "Root/BottomProp/btn_chest/inactive/percent");
  btnChest = Get<dg::Button>(root, "Root/BottomProp/btn_chest/active/box");
  warningTr = Go(root, "Root/warning");
  bossWarningTr = Go(root, "Root/BossWarning");
  bossLvImg = Go(root, "Root/lv/bossIcon");
  bossWinTr = Go(root, "Root/BossWin");
  CtrlFinder::SetActive(warningTr, false);
  propBtnViews = PropBtnView::CreateAll(Go(root, "Root/BottomProp/btn_item_1"));
  // The chest stays the last button of the bar.
  if (chestTr) chestTr->transform()->SetAsLastSibling();
}

// Brings the whole screen up to date, since messages sent while it was closed did not reach its
// handlers. The level info must be fetched first, because the level and collection refreshes
// return at once without it.
void BattleWindow::OnPreOpen() {
  levelInfo = PlayerProgress::Info();
  CtrlFinder::SetActive(warningTr, false);
  CtrlFinder::SetActive(bossWinTr, false);
  for (auto& v : propBtnViews) v->RefreshPropUseCount();
  RefreshLevel();
  RefreshCollection();
  RefreshProgress();
  RefreshChestOpenState();
  RefreshTicket();
  RefreshBanner();
  // Clearing the flag forces a full placement even if the orientation and button count match the
  // last opening. It comes after the chest refresh, which may show or hide a button of the row
  // being measured.
  adapted_ = false;
  AdaptToScreen();
}

namespace {
using Handler = void (BattleWindow::*)(const MsgArgs&);
// The messages the screen hears while open; registered and removed together.
constexpr std::pair<SendType, Handler> kHandlers[] = {
    {SendType::UseProp, &BattleWindow::OnUseProp},
    {SendType::ShowBottomProp, &BattleWindow::OnShowBottomProp},
    {SendType::NextLevel, &BattleWindow::OnNextLevel},
    {SendType::RefreshGameProgress, &BattleWindow::OnRefreshGameProgress},
    {SendType::WarningOffset, &BattleWindow::OnWarningOffset},
    {SendType::RefreshPropCount, &BattleWindow::OnRefreshPropCount},
    {SendType::RefreshSecondTime, &BattleWindow::OnRefreshSecondTime},
    {SendType::ADTicketCountChange, &BattleWindow::OnADTicketCountChange},
    {SendType::RefreshBanner, &BattleWindow::OnRefreshBanner},
    {SendType::LevelWon, &BattleWindow::OnLevelWon},
};
}  // namespace

void BattleWindow::InitMsg() {
  for (const auto& [type, handler] : kHandlers) Send::RegisterMsg(type, BroadcastCallBack(this, handler));
  CtrlFinder::OnClick(btnPause, [] { WindowMgr::Instance().OpenWindow<PauseWindow>(true); });
  CtrlFinder::OnClick(btnCollect, [] { WindowMgr::Instance().OpenWindow<CollectWindow>(true); });
  CtrlFinder::OnClick(btnSpeed, [this] { OnBtnSpeedClick(); });
  CtrlFinder::OnClick(btnChest, [] { ADRewardsWindow::OpenWindow(true, PropType::None, -1); });
}

void BattleWindow::ClearMsg() {
  // Builds each callback anew from the same object and handler, so removal depends on the bus
  // matching that pair. A handler added to the table is registered and removed without further
  // changes.
  for (const auto& [type, handler] : kHandlers) Send::UnregisterMsg(type, BroadcastCallBack(this, handler));
  CtrlFinder::ClearClicks({btnPause, btnCollect, btnSpeed, btnChest});
}

void BattleWindow::RefreshLevel() {
  if (!levelInfo) return;
  // The level index counts from zero: index 0 reads "Level 1".
  Util::SetTextFormat(txtLevel, "Level {0}", {std::to_string(levelInfo->CurLevel() + 1)});
  bool boss = levelInfo->IsBossLv();
  CtrlFinder::SetActive(bossLvImg, boss);
  CtrlFinder::SetActive(bossWarningTr, boss);
  // Ends the pulse of an earlier boss level before the scale is reset; a pulse still running would
  // go on writing its own scale.
  bossPulse_.Kill();
  if (!boss || !bossWarningTr) return;
  dg::Transform* warn = bossWarningTr->transform();
  warn->SetLocalScale(dg::Vector3::one());
  bossPulse_ = dg::Tweens::PunchScale(warn, {0.15f, 0.15f, 0}, 0.6f, 4);
  // The delayed call may run after the window is destroyed, so it holds a weak reference and tests
  // it instead of keeping a raw pointer.
  dg::Weak<dg::GameObject> target = bossWarningTr;
  ToolMgr::DelayCallBack(
      [target] {
        if (dg::GameObject* go = target.Get()) go->SetActive(false);
      },
      2.0f);
}

void BattleWindow::RefreshCollection() {
  if (!levelInfo) return;
  std::string icon = levelInfo->GetCollectionIconPath();
  Util::SetSprite(imgProgress, icon, "Collection");
  Util::SetSprite(imgProgressBG, icon, "Collection");
}

void BattleWindow::RefreshProgress() {
  // Shows the complement of the game progress: a progress of 0.25 gives 0.75, which reads "75%"
  // and fills three quarters of the picture.
  float v = std::clamp(1.0f - LevelMgr::Instance().GetGameProgress(), 0.0f, 1.0f);
  // The clamp lets a NaN through, since comparisons with it are false, and rounding a NaN to an
  // integer has no defined result.
  if (std::isnan(v)) v = 0;
  if (txtProgress) txtProgress->SetText(std::to_string(std::lround(v * 100)) + "%");
  if (imgProgress) imgProgress->SetFillAmount(v);
}

// Leaves out the tickets still pending in RewardFlights, so the number grows as they land: 5
// tickets with 2 pending show as 3.
void BattleWindow::RefreshTicket() {
  if (txtTicketCount)
    txtTicketCount->SetText(
        std::to_string(MyAdManager::ADTicketCount() - RewardFlights::Instance().Pending(RewardType::ADTicket)));
}

void BattleWindow::RefreshBanner() {
  // A slide still running would overwrite the position set below on its next step.
  barTw_.Kill();
  if (propParent)
    propParent->SetAnchoredPosition({propParent->anchoredPosition().x, MyAdManager::Instance().GetBannerHeigh()});
}

void BattleWindow::RefreshChestOpenState() {
  bool show = LevelMgr::Instance().CanShowChest();
  CtrlFinder::SetActive(chestTr, show);
  if (!show) return;
  float p = LevelMgr::GetChestProgress();
  // The two forms exclude each other, and a progress of exactly 1 already counts as ready.
  CtrlFinder::SetActive(inActiveChestTr, p < 1);
  CtrlFinder::SetActive(activeChestTr, p >= 1);
  if (txtChestTime) txtChestTime->SetText(LevelMgr::GetChestTimeStr());
  if (imgChest) imgChest->SetFillAmount(p);
}

void BattleWindow::OnBtnSpeedClick() {
  // The multiplier is static in LevelMgr, so it is not tied to this window's life. A value other
  // than 1 goes back to 1.
  if (LevelMgr::DragonMoveSpeedMul == 1) {
    LevelMgr::DragonMoveSpeedMul = 2;
    TbMsgTipWindow::ShowTip(false, "Dragon is Accelerating!");
  } else {
    LevelMgr::DragonMoveSpeedMul = 1;
    TbMsgTipWindow::ShowTip(false, "Dragon Recovery Speed");
  }
  Util::SetTextFormat(txtSpeed, "Speed x{0}", {std::to_string(LevelMgr::DragonMoveSpeedMul)});
}

// Returns the first button of that type, or null if the bar has none. The pointer stays owned by
// propBtnViews.
PropBtnView* BattleWindow::FindPropBtn(PropType type) const {
  for (auto& v : propBtnViews)
    if (v->propType == type) return v.get();
  return nullptr;
}

// Expects the prop type and then an on/off flag. Only the attack range and reducer props get a
// running fill; the others are ignored here.
void BattleWindow::OnUseProp(const MsgArgs& objs) {
  auto type = objs.Get<PropType>(0);
  if (type != PropType::AtkRange && type != PropType::Reducer) return;
  PropBtnView* view = FindPropBtn(type);
  if (!view) return;
  bool on = objs.Get<bool>(1);
  view->ShowFill(on);
  // Removing the view before adding it keeps it in the list at most once. Without this, a second
  // "on" for a running prop would update its button twice per frame.
  std::erase(inUseProp, view);
  if (on) inUseProp.push_back(view);
}

// The flag means hide, not show: true slides the bar down to kHiddenBarY, false brings it back to
// the banner's height. Each slide starts from where the bar is now, so a reversal halfway does not
// jump.
void BattleWindow::OnShowBottomProp(const MsgArgs& objs) {
  if (!propParent) return;
  bool hide = objs.Get<bool>(0);
  float y = hide ? kHiddenBarY : MyAdManager::Instance().GetBannerHeigh();
  dg::RectTransform* bar = propParent;
  barTw_.Kill();
  barTw_ = dg::Tweens::To(std::function<dg::Vector2()>([bar] { return bar->anchoredPosition(); }),
                          std::function<void(dg::Vector2)>([bar](dg::Vector2 p) { bar->SetAnchoredPosition(p); }),
                          dg::Vector2{bar->anchoredPosition().x, y}, 0.5f)
               .SetLink(bar->gameObject());
}

void BattleWindow::OnLevelWon(const MsgArgs& objs) {
  // Only a message whose flag is true raises the banner.
  if (!objs.Get<bool>(0) || !bossWinTr) return;
  // The banner pops in with an overshoot and stays until the next level is built.
  dg::Transform* banner = bossWinTr->transform();
  CtrlFinder::SetActive(bossWarningTr, false);  // a quick win ends the level's warning too
  bossWinTr->SetActive(true);
  // The pop grows from the current scale to 1, so the banner has to start from zero each time.
  banner->SetLocalScale(dg::Vector3::zero());
  bossWinPop_.Kill();
  bossWinPop_ = dg::Tweens::Scale(banner, 1.0f, 0.45f).SetEase(dg::Ease::OutBack).SetLink(bossWinTr);
}

void BattleWindow::OnNextLevel(const MsgArgs& objs) {
  // The game over window sends this message with true as soon as a win is shown, and with false
  // when the player goes on or retries. Reacting to true would remove the boss banner and redraw
  // the level too early.
  if (objs.Get<bool>(0)) return;
  bossWinPop_.Kill();
  CtrlFinder::SetActive(bossWinTr, false);
  // levelInfo is still the pointer taken in OnPreOpen, so these refreshes count on that object
  // reporting the new level.
  RefreshLevel();
  RefreshCollection();
  RefreshChestOpenState();
  // A rebuilt level starts from an empty picture.
  RefreshProgress();
}

void BattleWindow::OnRefreshGameProgress(const MsgArgs&) { RefreshProgress(); }

void BattleWindow::OnWarningOffset(const MsgArgs& objs) { CtrlFinder::SetActive(warningTr, objs.Get<bool>(0)); }

void BattleWindow::OnRefreshPropCount(const MsgArgs&) {
  for (auto& v : propBtnViews) v->RefreshPropUseCount();
}

// Adds one to the chest time per message, and only while the chest button is shown, so a hidden
// chest does not charge. Progress is tested before the addition: the message that fills the bar
// still shows the waiting form, and the next one swaps in the box.
void BattleWindow::OnRefreshSecondTime(const MsgArgs&) {
  if (!chestTr || !chestTr->activeSelf()) return;
  if (LevelMgr::GetChestProgress() < 1) {
    LevelMgr::SetChestTime(LevelMgr::ChestTime() + 1);
    if (txtChestTime) txtChestTime->SetText(LevelMgr::GetChestTimeStr());
    if (imgChest) imgChest->SetFillAmount(LevelMgr::GetChestProgress());
  } else {
    CtrlFinder::SetActive(inActiveChestTr, false);
    CtrlFinder::SetActive(activeChestTr, true);
  }
}

void BattleWindow::OnADTicketCountChange(const MsgArgs&) { RefreshTicket(); }

void BattleWindow::OnRefreshBanner(const MsgArgs&) { RefreshBanner(); }

// Runs every frame, so it leaves early unless the orientation or the number of shown buttons has
// changed. A square screen counts as portrait.
void BattleWindow::AdaptToScreen() {
  dg::Vector2 screen = dg::Engine::Current().Service<dg::UiSystem>().screenSize();
  bool landscape = screen.x > screen.y;
  // Beside the board rather than over its last rows: the bar's row plus a margin.
  int shown = 0;
  // ShownWidth also sets the count of shown buttons, so it has to run before the comparison below.
  float width = barRow_ ? barRow_->ShownWidth(shown) : 0;
  if (adapted_ && landscape == landscape_ && shown == shownButtons_) return;
  landscape_ = landscape;
  shownButtons_ = shown;
  adapted_ = true;
  // A margin on both sides: a row 600 wide gives a bar of 680.
  width += kBarMargin * 2;
  for (dg::RectTransform* rt : {propParent, bottomBG}) {
    if (!rt) continue;
    float h = rt->sizeDelta().y;
    if (landscape) {
      // With both anchors in one corner, the size is the real width and the bar's right edge sits
      // kBarMargin inside the parent. The y is passed through unchanged, because the banner and
      // the hide slide control it.
      rt->SetAnchors({1, 0}, {1, 0});
      rt->SetPivot({1, 0});
      rt->SetSizeDelta({width, h});
      rt->SetAnchoredPosition({-kBarMargin, rt->anchoredPosition().y});
    } else {
      // Anchors at both sides stretch the bar, so a width of 0 here means the parent's full width.
      rt->SetAnchors({0, 0}, {1, 0});
      rt->SetPivot({0.5f, 0});
      rt->SetSizeDelta({0, h});
      rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    }
  }
}

void BattleWindow::Update() {
  if (!hasOpen) return;
  AdaptToScreen();
  // Going backwards lets OnUpdate lead to its own view being erased from the list: with three
  // views, erasing index 1 moves only index 2, which has been visited already.
  for (size_t i = inUseProp.size(); i-- > 0;) inUseProp[i]->OnUpdate();
}
