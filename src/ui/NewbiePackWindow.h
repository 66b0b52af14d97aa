// The first-failure gift: one ad ticket, taken once, so the first revive is free.
#pragma once

#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Button;
}

class NewbiePackWindow : public BaseWindowWrapper<NewbiePackWindow> {
  DG_COMPONENT(NewbiePackWindow)
 public:
  NewbiePackWindow() = default;
  NewbiePackWindow(const NewbiePackWindow& o) : BaseWindowWrapper<NewbiePackWindow>(o) {}

  dg::Button* firstFailRewardBtn = nullptr;  // "Root/bg/btn_buy"

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnBtnRewardClick();
};
