// The screen over the battle: level label with boss look, the collection picture that fills as
// balls fall, tickets, the near-end warning, the prop bar with the chest, pause, collection and
// the speed toggle.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/bus/MsgArgs.h"
#include "framework/window/BaseWindowWrapper.h"
#include "ui/PropBtnView.h"

namespace dg {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace dg

class LevelInfo;
class RowLayout;

class BattleWindow : public BaseWindowWrapper<BattleWindow> {
  DG_COMPONENT(BattleWindow)
 public:
  BattleWindow() = default;
  BattleWindow(const BattleWindow& o) : BaseWindowWrapper<BattleWindow>(o) {}

  static constexpr float kHiddenBarY = -200;
  static constexpr float kBarMargin = 40;

  dg::Button* btnPause = nullptr;
  dg::Text* txtTicketCount = nullptr;
  dg::Button* btnCollect = nullptr;
  dg::RectTransform* propParent = nullptr;
  dg::Text* txtLevel = nullptr;
  dg::Text* txtSpeed = nullptr;
  dg::Button* btnSpeed = nullptr;
  dg::Text* txtProgress = nullptr;
  dg::Image* imgProgressBG = nullptr;
  dg::Image* imgProgress = nullptr;
  dg::GameObject* chestTr = nullptr;
  dg::GameObject* activeChestTr = nullptr;
  dg::GameObject* inActiveChestTr = nullptr;
  dg::Text* txtChestTime = nullptr;
  dg::Image* imgChest = nullptr;
  dg::Button* btnChest = nullptr;
  dg::GameObject* warningTr = nullptr;
  dg::GameObject* bossWarningTr = nullptr;
  dg::GameObject* bossLvImg = nullptr;
  dg::GameObject* bossWinTr = nullptr;  // "Root/BossWin": a boss win's banner

  LevelInfo* levelInfo = nullptr;
  std::vector<std::unique_ptr<PropBtnView>> propBtnViews;
  std::vector<PropBtnView*> inUseProp;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void RefreshLevel();
  void RefreshCollection();
  void RefreshProgress();
  void RefreshTicket();
  void RefreshBanner();
  // The chest button's visibility and form; also called after the chest was paid.
  void RefreshChestOpenState();
  void OnBtnSpeedClick();
  // A landscape screen puts the prop bar in the bottom-right corner, beside the board.
  void AdaptToScreen();
  PropBtnView* FindPropBtn(PropType type) const;

  void OnUseProp(const MsgArgs& objs);
  void OnShowBottomProp(const MsgArgs& objs);
  void OnNextLevel(const MsgArgs& objs);
  void OnRefreshGameProgress(const MsgArgs& objs);
  void OnWarningOffset(const MsgArgs& objs);
  void OnRefreshPropCount(const MsgArgs& objs);
  void OnRefreshSecondTime(const MsgArgs& objs);
  void OnADTicketCountChange(const MsgArgs& objs);
  void OnRefreshBanner(const MsgArgs& objs);
  void OnLevelWon(const MsgArgs& objs);

 protected:
  void Update() override;

 private:
  dg::Tween barTw_;
  dg::RectTransform* bottomBG = nullptr;
  RowLayout* barRow_ = nullptr;  // the prop bar's own layout, whose width the landscape bar takes
  bool landscape_ = false;
  bool adapted_ = false;
  int shownButtons_ = 0;
  dg::Tween bossPulse_;
  dg::Tween bossWinPop_;
};
