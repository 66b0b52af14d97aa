// Lays out a row per shop item and hands a tap on its price to the shop.
#include "ui/ShopWindow.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/tables/RefShop.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "services/currency/CurrencyMgr.h"
#include "services/shop/ShopMgr.h"

namespace {
// InitCtrl clones the template row for each entry of RefShop and keeps the clones in rows with
// their shop ids. InitMsg then binds each buy button to a lookup of its id and a call to ShopMgr,
// so it must run after InitCtrl. The balance is set when the window opens and afterwards follows
// GoldChange messages, not the taps themselves.
std::string IconOf(RewardType item) {
  switch (item) {
    case RewardType::EliminateProp: return "item_1";
    case RewardType::ReducerProp: return "item_2";
    case RewardType::SortProp: return "item_3";
    case RewardType::AtkRangeProp: return "item_4";
    default: return "ticket";
  }
}
}  // namespace

// A type without a case gets an empty name here, though IconOf still gives it the ticket picture.
const char* ShopWindow::ItemName(RewardType item) {
  switch (item) {
    case RewardType::EliminateProp: return "Assign Move";
    case RewardType::ReducerProp: return "Slow down";
    case RewardType::SortProp: return "Change color";
    case RewardType::AtkRangeProp: return "Upgrade turrets";
    case RewardType::ADTicket: return "Ad ticket";
    default: return "";
  }
}

void ShopWindow::InitCtrl() {
  dg::Transform* root = transform();
  btnClose = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_close");
  gold.Bind(CtrlFinder::Get<dg::Text>(root, "Root/bg/gold/num"));
  dg::GameObject* rowTemplate = CtrlFinder::Go(root, "Root/bg/list/row");
  // The close button and the balance are bound above, so they are set up even when the template is
  // missing and the list stays empty.
  if (!rowTemplate) return;
  // The template is only a pattern and stays hidden, which is why each clone is switched on again
  // below.
  rowTemplate->SetActive(false);
  float y = 0;
  for (const auto& [id, ref] : RefShop::cacheMap) {
    dg::GameObject* go = dg::GameObject::Instantiate(rowTemplate, rowTemplate->transform()->parent());
    go->SetName("row_" + std::to_string(id));
    go->SetActive(true);
    dg::Transform* tr = go->transform();
    // Each clone starts at the template's own position, so y is the whole offset from it: 0 for
    // the first row, -190 for the second, -380 for the third.
    if (auto* rt = dynamic_cast<dg::RectTransform*>(tr))
      rt->SetAnchoredPosition(rt->anchoredPosition() + dg::Vector2{0, y});
    y -= kRowStep;
    Util::SetSprite(CtrlFinder::Get<dg::Image>(tr, "icon"), IconOf(ref.Item), "UI");
    Util::SetText(CtrlFinder::Get<dg::Text>(tr, "name"), ItemName(ref.Item));
    if (auto* count = CtrlFinder::Get<dg::Text>(tr, "count")) count->SetText("x" + std::to_string(ref.Count));
    if (auto* price = CtrlFinder::Get<dg::Text>(tr, "btn_buy/txt")) price->SetText(std::to_string(ref.Price));
    rows.push_back({id, go, CtrlFinder::Get<dg::Button>(tr, "btn_buy")});
  }
}

// A Row holds only its id, so the item is read from the table. If two rows sell the same item the
// first one wins. The pointer goes into rows and is good only until that vector changes.
const ShopWindow::Row* ShopWindow::RowOf(RewardType item) const {
  for (const Row& r : rows)
    if (const auto it = RefShop::cacheMap.find(r.shopId); it != RefShop::cacheMap.end() && it->second.Item == item)
      return &r;
  return nullptr;
}

void ShopWindow::OnPreOpen() { gold.Show(CurrencyMgr::Instance().Gold()); }

void ShopWindow::InitMsg() {
  Send::RegisterMsg(SendType::GoldChange, BroadcastCallBack(this, &ShopWindow::OnGoldChange));
  CtrlFinder::OnClick(btnClose, [this] { CloseWindow(); });
  for (const Row& r : rows) {
    // The id is captured instead of the row, and the table entry is looked up at the tap; an id no
    // longer found buys nothing.
    const int id = r.shopId;
    CtrlFinder::OnClick(r.btnBuy, [id] {
      if (const RefShop* ref = RefShop::GetRef(id)) ShopMgr::Instance().Buy(*ref);
    });
  }
}

void ShopWindow::ClearMsg() {
  Send::UnregisterMsg(SendType::GoldChange, BroadcastCallBack(this, &ShopWindow::OnGoldChange));
  CtrlFinder::ClearClicks({btnClose});
  for (const Row& r : rows) CtrlFinder::ClearClicks({r.btnBuy});
}

void ShopWindow::OnGoldChange(const MsgArgs& objs) {
  // The balance to count to is argument 1; a message without a double there leaves the counter
  // alone.
  if (objs.Is<double>(1)) gold.CountTo(objs.Get<double>(1));
}
