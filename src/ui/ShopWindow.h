// The shop: every row of the shop table with its price, bought with coins; the balance on
// top counts down as it is spent.
#pragma once

#include <vector>

#include "framework/bus/MsgArgs.h"
#include "framework/tables/RewardType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/CoinCounterView.h"

namespace dg {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace dg

class ShopWindow : public BaseWindowWrapper<ShopWindow> {
  DG_COMPONENT(ShopWindow)
 public:
  ShopWindow() = default;
  ShopWindow(const ShopWindow& o) : BaseWindowWrapper<ShopWindow>(o) {}

  static constexpr float kRowStep = 190;

  // One item on sale, cloned from "Root/bg/list/row".
  struct Row {
    int shopId = 0;
    dg::GameObject* go = nullptr;
    dg::Button* btnBuy = nullptr;
  };

  dg::Button* btnClose = nullptr;  // "Root/bg/btn_close"
  CoinCounterView gold;            // "Root/bg/gold/num"
  std::vector<Row> rows;           // in the table's order

  // The display name of a shop item.
  static const char* ItemName(RewardType item);
  // The row selling `item`, or null.
  const Row* RowOf(RewardType item) const;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnGoldChange(const MsgArgs& objs);
};
