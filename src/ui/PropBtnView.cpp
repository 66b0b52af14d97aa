// Clones a button per prop, shows its count and gauge, and uses or offers the prop on a tap.
#include "ui/PropBtnView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/state/BattleMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "framework/window/TbMsgTipWindow.h"
#include "progression/level/LevelMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleQueries.h"
#include "ui/PlayerProgress.h"
#include "ui/RewardFlights.h"
#include "ui/RewardTargets.h"

// Ties one cloned button to one prop type. CreateAll makes the clones, the constructor finds the
// parts and hooks up the tap, and SetData gives the type, icon and count. The badge leaves out
// props still in flight, while a tap goes by the full stored count, so a prop can be used before
// its flight ends.
PropBtnView::PropBtnView(dg::GameObject* item) : ItemGo(item), Trans(item ? item->transform() : nullptr) {
  if (!item) return;
  btnUse = item->GetComponent<dg::Button>();
  imgIcon = CtrlFinder::Get<dg::Image>(Trans, "icon");
  tipCountImg = CtrlFinder::Go(Trans, "tip");
  txtCount = CtrlFinder::Get<dg::Text>(Trans, "tip/txtCount");
  fillBG = CtrlFinder::Go(Trans, "percentBG");
  imgFill = CtrlFinder::Get<dg::Image>(Trans, "percentBG/percent");
  CtrlFinder::SetActive(fillBG, false);
  if (btnUse) {
    btnUse->RemoveAllListeners();
    btnUse->AddListener([this] { OnPropUseClick(); });
  }
}

// Walks the enum from None to UnlockTurret and skips the four types that get no button. The
// template stays hidden; SetData switches each clone on. The views are held by pointer because
// their tap listeners capture this, which must not move when the vector grows.
std::vector<std::unique_ptr<PropBtnView>> PropBtnView::CreateAll(dg::GameObject* templateGo) {
  std::vector<std::unique_ptr<PropBtnView>> views;
  if (!templateGo) return views;
  templateGo->SetActive(false);
  for (int v = static_cast<int>(PropType::None); v <= static_cast<int>(PropType::UnlockTurret); ++v) {
    auto type = static_cast<PropType>(v);
    if (type == PropType::None || type == PropType::Reducer || type == PropType::Repel ||
        type == PropType::UnlockTurret)
      continue;
    dg::GameObject* clone = dg::GameObject::Instantiate(templateGo, templateGo->transform()->parent());
    clone->SetName("btn_item_" + std::to_string(v));
    auto view = std::make_unique<PropBtnView>(clone);
    view->SetData(type);
    views.push_back(std::move(view));
  }
  return views;
}

void PropBtnView::SetData(PropType type) {
  propType = type;
  Util::SetSprite(imgIcon, "item_" + std::to_string(static_cast<int>(type)), "UI");
  CtrlFinder::SetActive(ItemGo, true);
  RefreshPropUseCount();
}

void PropBtnView::RefreshPropUseCount() {
  // A prop still flying here is not on the badge yet.
  int count = PlayerProgress::PropCount(propType) - RewardFlights::Instance().Pending(RewardTargets::ItemOf(propType));
  // With 2 stored and 2 in flight the count is 0 and the button looks empty: in a running battle
  // the badge goes away, elsewhere its text becomes a plus sign.
  if (count <= 0) {
    if (BattleMgr::Instance().state == BattleState::Game) {
      CtrlFinder::SetActive(tipCountImg, false);
    } else if (txtCount) {
      txtCount->SetText("+");
    }
    return;
  }
  CtrlFinder::SetActive(tipCountImg, true);
  if (txtCount) txtCount->SetText(std::to_string(count));
}

void PropBtnView::OnPropUseClick() {
  if (LevelMgr::IsOver) return;
  int count = PlayerProgress::PropCount(propType);
  // While the battle is waiting, a tap leads to the offer even if props are in stock.
  if (count <= 0 || BattleMgr::Instance().state == BattleState::Wait) {
    ADRewardsWindow::OpenWindow(false, propType, -1);
    return;
  }
  // Checked before the count is lowered, so a tap without a goal costs nothing.
  if (propType == PropType::Eliminate && !BattleQueries::HasCanUseBasket()) {
    TbMsgTipWindow::ShowTip(false, "No Goals");
    return;
  }
  LevelMgr::Instance().AddPropUseCount(propType, -1);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(propType, true));
}

void PropBtnView::ShowFill(bool show) {
  CtrlFinder::SetActive(fillBG, show);
  // Fills the gauge at once, so it does not appear with an old amount.
  if (show) OnUpdate();
}

void PropBtnView::OnUpdate() {
  if (!imgFill) return;
  LevelMgr& mgr = LevelMgr::Instance();
  // AtkRange has a progress of its own; any other type shows the reducer's.
  imgFill->SetFillAmount(propType == PropType::AtkRange ? mgr.GetAtkRangeProgress() : mgr.GetReducerProgress());
}
