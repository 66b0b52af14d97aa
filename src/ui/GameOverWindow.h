// The end of every level. Win: the finished level's collection picture, a road of level points
// that advances by one, next. Lose: a revive paid by an advertisement or a ticket, then retry or
// home; the first loss points at the ticket revive and gives a ticket.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Button;
class Image;
class Text;
}  // namespace dg

class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {
  DG_COMPONENT(GameOverWindow)
 public:
  GameOverWindow() = default;
  GameOverWindow(const GameOverWindow& o) : BaseWindowWrapper<GameOverWindow>(o) {}

  static constexpr const char* FirstGameOverKey = "FirstGameOverKey";
  // Where the revive offer's princess stands beside the extra turret.
  static constexpr float kPrincessAside = -170;
  // How far the first-failure guide's arrow nods towards its button, in canvas units.
  static constexpr float kArrowNod = 12;
  static bool IsFirstGameOver();
  static void SetIsFirstGameOver(bool value);

  // Level points of the win road: (reached mark, new-map mark, label).
  struct LevelPoint {
    dg::GameObject* reached = nullptr;
    dg::GameObject* newMap = nullptr;
    dg::Text* label = nullptr;
  };

  dg::GameObject* losePanel = nullptr;
  dg::GameObject* firstFailMask = nullptr;
  dg::GameObject* firstFailBtnMask = nullptr;
  dg::Button* firstFailBtn = nullptr;
  dg::GameObject* progress_1 = nullptr;
  dg::GameObject* turretTr = nullptr;
  dg::Text* txtDetail = nullptr;
  dg::Button* btnReviveAD = nullptr;
  dg::Button* btnReviveTicket = nullptr;
  dg::Button* btnCloseBg = nullptr;
  dg::GameObject* progress_2 = nullptr;
  dg::Button* btnMain = nullptr;
  dg::Button* btnRestart = nullptr;
  dg::GameObject* winPanel = nullptr;
  dg::Button* btnNext = nullptr;
  dg::GameObject* emojiWinTr = nullptr;
  dg::GameObject* dragonWinTr = nullptr;
  dg::Image* imgWin = nullptr;
  dg::Image* imgLevelProgress = nullptr;
  std::vector<LevelPoint> levelPointList;

  dg::Sequence winSeqTw;
  bool isOpen = false;
  bool inChangeWindow = false;  // the way home is under way
  bool isWin = false;

  // Called by the princess two seconds after the level ended; ignored while the window is up.
  void OpenWindow(bool isWin);

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void OnPreClose() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;

  void OnBtnContinueTicketClick();
  void OnBtnContinueADClick();
  void OnBtnCloseBgClick();
  void OnBtnRestartClick();
  void OnBtnNextClick();
  void OnBtnMainClick();

 private:
  void ShowWin(int level);
  void ShowLose();
  void PlayWinRoad(int v);
  void Revived();
  // Rings the ticket button and dims the screen around it while the first-failure guide shows.
  void PlaceGuide();

 protected:
  void LateUpdate() override;

 private:
  bool firstFailWired_ = false;
  dg::RectTransform* guideShade_ = nullptr;
  dg::RectTransform* guideArrow_ = nullptr;
  dg::Vector2 guideArrowRest_{};
  dg::Tween guideArrowBob_;
  dg::Tween slide1_, slide2_;
};
