// The prop offer: describes one prop and gives it for an advertisement or one ticket (used at
// once in a battle, counted on the main screen); or, in its chest layout, the free chest for an
// advertisement. The dragons stand still while it is up.
#pragma once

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
  dg::GameObject* chestTr = nullptr;
  dg::Button* btnChest = nullptr;
  dg::Button* btnClose2 = nullptr;

  PropType propType = PropType::None;
  int turretPoint = -1;

  // Fills the window for the prop (or the chest) and opens it with its mask.
  static void OpenWindow(bool isChest, PropType _propType, int _turretPoint);
  static AdType AdTypeOf(PropType prop);

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;

  // The prop for an advertisement (isAD) or a ticket.
  void UseProp(bool isAD);
  void OnBtnChestClick();

 private:
  void Fill(bool isChest, PropType prop, int point);
};
