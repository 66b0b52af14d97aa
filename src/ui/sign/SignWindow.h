// The daily sign-in window: seven tiles (claimed, today's, later days) and the claim, double
// by advertisement and claim-again by advertisement buttons.
//
// Open it with SignWindow::Open() (the main screen's sign-in button does); the main screen
// lights its sign-in dot while SignMgr::Instance().dayInterval > 0 and refreshes it on RefreshBtn.
#pragma once

#include <memory>
#include <vector>

#include "framework/bus/MsgArgs.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/CoinCounterView.h"
#include "ui/sign/SignItemView.h"

namespace dg {
class Button;
class Text;
}  // namespace dg

class SignWindow : public BaseWindowWrapper<SignWindow> {
  DG_COMPONENT(SignWindow)
 public:
  static constexpr const char* kTileCountError = "签到天数错误！";

  SignWindow() = default;
  SignWindow(const SignWindow& o) : BaseWindowWrapper<SignWindow>(o) {}

  // Opens the window with its mask.
  static void Open();

  dg::Button* btnClose = nullptr;                            // "Root/SignInPage/btn_close"
  std::vector<std::unique_ptr<SignItemView>> signProxyList;  // group's children, then option7
  dg::Button* btnGet = nullptr;                              // "Root/SignInPage/bg/btn_group/btn_ok"
  dg::Button* btnDoubleAD = nullptr;                         // "Root/SignInPage/bg/btn_group/btn_ad"
  dg::Button* btnAgainAD = nullptr;                          // "Root/SignInPage/bg/btn_group/btn_ad1"
  dg::Text* txtTip = nullptr;                                // "Root/SignInPage/bg/txtTip": nothing to claim now
  CoinCounterView gold;                                      // "Root/SignInPage/bg/gold/num": counts up after a claim

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void RefreshList();

  void OnGetClick();
  void OnDoubleClick();
  void OnAgainADClick();
  void OnCloseClick();
  void OnSignDayChange(const MsgArgs& _objs);
  void OnGoldChange(const MsgArgs& objs);

 private:
  // Sends the rewards of `day` (times `factor`) flying from its tile to their counters, when
  // the claim about to be made will grant them.
  void FlyRewards(int day, int factor, bool isSignAgain);
};
