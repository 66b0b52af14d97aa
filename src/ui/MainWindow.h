// The home screen between battles: the next level (with the boss look on boss levels), tickets,
// coins (a way into the shop),
// the prop buttons, sign-in and collection, and the start of the next battle.
#pragma once

#include <memory>
#include <vector>

#include "framework/bus/MsgArgs.h"
#include "framework/sound/SoundSwitchesView.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/CoinCounterView.h"
#include "ui/PropBtnView.h"

namespace dg {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace dg

class MainWindow : public BaseWindowWrapper<MainWindow> {
  DG_COMPONENT(MainWindow)
 public:
  MainWindow() = default;
  MainWindow(const MainWindow& o) : BaseWindowWrapper<MainWindow>(o) {}

  // The prop bar sits this much above the banner.
  static constexpr float kBarLift = 10;

  dg::Text* txtADTicket = nullptr;
  dg::Image* imgADTicket = nullptr;
  CoinCounterView gold;           // "Root/goldBG/num"
  dg::Button* btnGold = nullptr;  // "Root/goldBG": opens the shop
  dg::Text* txtLevel = nullptr;
  dg::GameObject* lvBgNormal = nullptr;
  dg::GameObject* lvBgBoss = nullptr;
  dg::GameObject* lvBgBossImg = nullptr;
  dg::GameObject* signTips = nullptr;
  dg::Button* btnSign = nullptr;
  dg::Button* btnCollect = nullptr;
  dg::Button* btnPlay = nullptr;
  SoundSwitchesView soundSwitches;    // "Root/sound": music, sound, volume
  dg::Button* btnSettings = nullptr;  // "Root/btn_settings": opens the settings window
  dg::RectTransform* propParent = nullptr;
  std::vector<std::unique_ptr<PropBtnView>> propBtnViews;
  bool inChangeWindow = false;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void RefreshTicket();
  void RefreshSignTip();
  void RefreshBanner();
  void OnBtnPlayClick();

  void OnADTicketCountChange(const MsgArgs& objs);
  void OnGoldChange(const MsgArgs& objs);
  void OnRefreshBtn(const MsgArgs& objs);
  void OnRefreshPropCount(const MsgArgs& objs);
  void OnRefreshBanner(const MsgArgs& objs);
  void OnSettingsChange(const MsgArgs& objs);
};
