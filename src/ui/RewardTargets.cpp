// Finds the counters on the open screens and refreshes them as the flights land.
#include "ui/RewardTargets.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/window/WindowMgr.h"
#include "progression/props/RewardProp.h"
#include "services/currency/CurrencyMgr.h"
#include "ui/BattleWindow.h"
#include "ui/MainWindow.h"
#include "ui/RewardFlights.h"
#include "ui/sign/SignWindow.h"

namespace {

bool IsOpen(std::string_view name) { return WindowMgr::Instance().IsOpen(std::string(name)); }

// A hidden button counts as no counter, so null is returned and the reward lands at once instead
// of flying to something unseen.
dg::Transform* ButtonOf(const std::vector<std::unique_ptr<PropBtnView>>& views, PropType prop) {
  for (const auto& v : views)
    if (v->propType == prop && v->ItemGo && v->ItemGo->activeInHierarchy()) return v->Trans;
  return nullptr;
}

// The text's parent is the target, so the whole counter bounces and not just its number.
dg::Transform* ParentOf(const dg::Text* text) {
  return text && text->transform()->parent() ? text->transform()->parent() : nullptr;
}

// Shows the counters of `item` on the open screens again; they read what is still in the air.
void Refresh(RewardType item) {
  const bool battle = IsOpen(BattleWindow::kTypeName);
  const bool main = IsOpen(MainWindow::kTypeName);
  switch (item) {
    case RewardType::Coin: {
      // With 500 gold stored and 30 still in the air, the counters run to 470.
      const double gold = CurrencyMgr::Instance().Gold() - RewardFlights::Instance().Pending(RewardType::Coin);
      if (main) MainWindow::Instance()->gold.CountTo(gold);
      if (IsOpen(SignWindow::kTypeName)) SignWindow::Instance()->gold.CountTo(gold);
      break;
    }
    case RewardType::ADTicket:
      if (battle) BattleWindow::Instance()->RefreshTicket();
      if (main) MainWindow::Instance()->RefreshTicket();
      break;
    default:
      // Refreshes all prop buttons, not only the one for this item. Battle and main are checked
      // separately, so both are updated if both are open.
      if (battle)
        for (auto& v : BattleWindow::Instance()->propBtnViews) v->RefreshPropUseCount();
      if (main)
        for (auto& v : MainWindow::Instance()->propBtnViews) v->RefreshPropUseCount();
      break;
  }
}

}  // namespace

namespace RewardTargets {

RewardType ItemOf(PropType prop) {
  switch (prop) {
    case PropType::Eliminate: return RewardType::EliminateProp;
    case PropType::Reducer: return RewardType::ReducerProp;
    case PropType::Sort: return RewardType::SortProp;
    case PropType::AtkRange: return RewardType::AtkRangeProp;
    default: return RewardType::DragonCoin;
  }
}

// An open battle screen hides the main screen from this choice. Coins have no counter in battle,
// so there they get null unless the sign-in window is open.
dg::Transform* CounterOf(RewardType item) {
  const bool battle = IsOpen(BattleWindow::kTypeName);
  const bool main = !battle && IsOpen(MainWindow::kTypeName);
  switch (item) {
    case RewardType::Coin:
      if (IsOpen(SignWindow::kTypeName)) return ParentOf(SignWindow::Instance()->gold.text());
      return main ? ParentOf(MainWindow::Instance()->gold.text()) : nullptr;
    case RewardType::ADTicket:
      if (battle) return ParentOf(BattleWindow::Instance()->txtTicketCount);
      return main ? ParentOf(MainWindow::Instance()->txtADTicket) : nullptr;
    // Answered here so that it never reaches the default branch, which turns the item into a prop.
    case RewardType::DragonCoin: return nullptr;
    default: {
      const PropType prop = PropOfReward(item);
      if (battle) return ButtonOf(BattleWindow::Instance()->propBtnViews, prop);
      return main ? ButtonOf(MainWindow::Instance()->propBtnViews, prop) : nullptr;
    }
  }
}

// With no counter the flight lands at once: the action still refreshes the open screens, and the
// empty weak reference skips the bounce.
void Fly(RewardType item, int amount, const dg::Transform* from) {
  dg::Transform* counter = CounterOf(item);
  // The landing comes later than this call and the counter may be destroyed by then, so it is held
  // weakly.
  dg::Weak<dg::Transform> bounce(counter);
  RewardFlights::Instance().Fly(item, amount, from, counter, [item, bounce] {
    Refresh(item);
    dg::Transform* t = bounce.Get();
    if (!t) return;
    // One bounce per landing, each from the counter's rest size.
    dg::Tweens::Kill(t, true);
    dg::Tweens::PunchScale(t, {0.25f, 0.25f, 0}, 0.3f, 6).SetUpdate(true);
  });
}

}  // namespace RewardTargets
