// The prop offer: describes one prop and gives it for an advertisement, one ticket or its shop
// price in coins (used at once in a battle, counted on the main screen); with no ticket but
// some coins, the ticket button opens the shop; or, in its chest layout, the free chest for an
// advertisement. The dragons stand still while it is up.
#pragma once

#include "framework/tables/RewardType.h"
#include "framework/window/BaseWindowWrapper.h"
#include "progression/props/PropType.h"
#include "services/ads/AdType.h"

namespace dg {
class Button;
class Image;
class Text;
}  // namespace dg

class ADRewardsWindow : public BaseWindowWrapper<ADRewardsWindow> {
  DG_COMPONENT(ADRewardsWindow)
 public:
  ADRewardsWindow() = default;
  ADRewardsWindow(const ADRewardsWindow& o) : BaseWindowWrapper<ADRewardsWindow>(o) {}

  dg::GameObject* rootTr = nullptr;
  dg::Button* btnClose = nullptr;
  dg::Text* txtTitle = nullptr;
  dg::Text* txtDesc = nullptr;
  dg::Image* imgIcon = nullptr;
  dg::Text* txtUseTime = nullptr;
  dg::Button* btnAD = nullptr;
  dg::Button* btnTicket = nullptr;
  dg::Button* btnCoin = nullptr;  // "Root/bg/btn_coin", shown for props the shop sells
  dg::Text* txtCoinPrice = nullptr;
  dg::GameObject* chestTr = nullptr;
  dg::Button* btnChest = nullptr;
  dg::Button* btnClose2 = nullptr;

  PropType propType = PropType::None;
  int turretPoint = -1;

  // Fills the window for the prop (or the chest) and opens it with its mask.
  static void OpenWindow(bool isChest, PropType _propType, int _turretPoint);
  static AdType AdTypeOf(PropType prop);
  // The shop item of a prop (one no row sells for UnlockTurret).
  static RewardType ShopItemOf(PropType prop);

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

  // The prop for an advertisement (isAD) or a ticket.
  void UseProp(bool isAD);
  // The prop for its shop price; short of coins, a tip and nothing else.
  void BuyProp();
  void OnBtnChestClick();
  // The chest's reward, once paid for: its props fly to the prop bar, the chest starts over.
  void OpenChest();

 protected:
  void LateUpdate() override;

 private:
  void Fill(bool isChest, PropType prop, int point);
};
