// The win and lose panels, the level road animation, the revives, and retry, next and home.
#include "ui/GameOverWindow.h"

#include <cmath>
#include <string>

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/settings/RateMgr.h"
#include "framework/state/GameStateMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "progression/analytics/TrackCustomEventMgr.h"
#include "progression/level/LevelMgr.h"
#include "services/ads/MyAdManager.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleQueries.h"
#include "ui/CollectWindow.h"
#include "ui/GuideCutout.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"
#include "ui/PlayerProgress.h"
#include "ui/RateWindow.h"
#include "ui/ScreenChange.h"
#include "ui/SettingsWindow.h"
#include "ui/ShopWindow.h"

using CtrlFinder::Get;
using CtrlFinder::Go;

// A save without this key reads as true, so the guide is shown until false is stored.
bool GameOverWindow::IsFirstGameOver() { return LocalSave::GetBool(FirstGameOverKey, true); }
void GameOverWindow::SetIsFirstGameOver(bool value) { LocalSave::SetBool(FirstGameOverKey, value); }

void GameOverWindow::InitCtrl() {
  dg::Transform* root = transform();
  losePanel = Go(root, "Root/lose");
  firstFailMask = Go(root, "Root/lose/Tip");
  firstFailBtnMask = Go(root, "Root/lose/Tip/imgMask");
  firstFailBtn = Get<dg::Button>(root, "Root/lose/Tip/imgMaskBtn");
  guideShade_ = Get<dg::RectTransform>(root, "Root/lose/Tip/shade");
  guideArrow_ = Get<dg::RectTransform>(root, "Root/lose/Tip/imgMask/arrow");
  progress_1 = Go(root, "Root/lose/panel1");
  turretTr = Go(root, "Root/lose/panel1/bg/detailBG/fade/turret");
  txtDetail = Get<dg::Text>(root, "Root/lose/panel1/bg/detail");
  btnReviveAD = Get<dg::Button>(root, "Root/lose/panel1/bg/btn_group/btn_ad");
  btnReviveTicket = Get<dg::Button>(root, "Root/lose/panel1/bg/btn_group/btn_adCard");
  btnCloseBg = Get<dg::Button>(root, "Root/lose/panel1/bg/btn_close");
  progress_2 = Go(root, "Root/lose/panel2");
  btnMain = Get<dg::Button>(root, "Root/lose/panel2/bg/btn_group/btn_back");
  btnRestart = Get<dg::Button>(root, "Root/lose/panel2/bg/btn_group/btn_retry");
  winPanel = Go(root, "Root/win");
  btnNext = Get<dg::Button>(root, "Root/win/Panel/btnNext");
  emojiWinTr = Go(root, "Root/win/Panel/Emoji with glasses");
  dragonWinTr = Go(root, "Root/win/Panel/DragonIcon");
  imgWin = Get<dg::Image>(root, "Root/win/Panel/DragonIcon/Dragon/icon");
  imgLevelProgress = Get<dg::Image>(root, "Root/win/Panel/DragonIcon/percentRoot/percent");
  if (dg::Transform* group = CtrlFinder::Tr(root, "Root/win/Panel/DragonIcon/percentRoot/group")) {
    for (int i = 0; i < group->childCount(); ++i) {
      dg::Transform* p = group->GetChild(i);
      LevelPoint point;
      // The order of a point's children decides their role: the reached mark, the new-map badge,
      // then the object holding the label. Reordering them in the layout would mix these up.
      if (p->childCount() > 0) point.reached = p->GetChild(0)->gameObject();
      if (p->childCount() > 1) point.newMap = p->GetChild(1)->gameObject();
      if (p->childCount() > 2) point.label = p->GetChild(2)->gameObject()->GetComponentInChildren<dg::Text>(true);
      levelPointList.push_back(point);
    }
  }
}

// Prepares the panel first and opens the window last, so OnPreOpen and OnOpen find isWin and both
// panels already set. A second call while the window is up does nothing; OnClose clears the flag
// that blocks it.
void GameOverWindow::OpenWindow(bool win) {
  // Read before ShowWin sends its NextLevel message, so on a win this is still the index of the
  // level just won.
  const int L = PlayerProgress::CurLevel();
  if (isOpen) return;
  isOpen = true;
  isWin = win;
  CtrlFinder::SetActive(winPanel, win);
  CtrlFinder::SetActive(losePanel, !win);
  if (win) ShowWin(L);
  else ShowLose();
  // A pause, an offer, the shop, the settings or the collection opened while the end was on its
  // way would otherwise outlive the level under this window.
  for (std::string_view name : {PauseWindow::kTypeName, SettingsWindow::kTypeName, ADRewardsWindow::kTypeName,
                                ShopWindow::kTypeName, CollectWindow::kTypeName}) {
    const std::string open(name);
    if (WindowMgr::Instance().IsOpen(open)) WindowMgr::Instance().CloseWindow(open);
  }
  WindowMgr::Instance().OpenWindow<GameOverWindow>(true);
}

void GameOverWindow::ShowWin(int L) {
  LevelInfo* info = PlayerProgress::Info();
  // Past index 35, or without level info, the emoji replaces the collection picture. OnOpen later
  // looks at which of the two is active to decide whether the road is played.
  if (L > 35 || !info) {
    CtrlFinder::SetActive(emojiWinTr, true);
    CtrlFinder::SetActive(dragonWinTr, false);
  } else {
    CtrlFinder::SetActive(emojiWinTr, false);
    CtrlFinder::SetActive(dragonWinTr, true);
    Util::SetSprite(imgWin, info->GetCollectionIconPath(), "Collection");
  }
  for (size_t i = 0; i < levelPointList.size(); ++i) {
    LevelPoint& p = levelPointList[i];
    CtrlFinder::SetActive(p.reached, false);
    // Numbered as the HUD numbers levels (index + 1); from the third level on the road starts
    // one level back, so the won level is the point the animation ticks.
    int n = L + static_cast<int>(i) + 1;
    // For a won index of 4, which the HUD calls level 5, the labels read 4, 5, 6 and so on, and
    // the won level is the second point. For index 1 they start at 2, so the won level is the
    // first point. The badges are hidden here because PlayWinRoad decides on them later.
    if (L > 1) {
      n -= 1;
      CtrlFinder::SetActive(p.newMap, false);
    }
    if (p.label) p.label->SetText("level" + std::to_string(n));
  }
  if (!levelPointList.empty()) CtrlFinder::SetActive(levelPointList[0].reached, true);
  // From the third level on, the button stays hidden until OnOpen shows it or the road animation
  // scales it in. On the first two levels no road is played, so it must be usable at once.
  if (L > 1) CtrlFinder::SetActive(btnNext ? btnNext->gameObject() : nullptr, false);
  else if (btnNext) {
    btnNext->gameObject()->SetActive(true);
    btnNext->transform()->SetLocalScale(dg::Vector3::one());
  }
  // Asks for a rating only after a win on the second level (index 1), and not if one was already
  // given.
  if (L == 1 && !RateMgr::Instance().IsRate()) WindowMgr::Instance().OpenWindow<RateWindow>(true);
  if (imgLevelProgress) imgLevelProgress->SetFillAmount(0);
  // True announces the win without starting a level; BattleWindow ignores it and keeps its picture
  // until the message comes with false.
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(true));
}

void GameOverWindow::ShowLose() {
  if (progress_1) {
    // OnBtnCloseBgClick slides this panel off the screen and switches it off, so each loss has to
    // put it back.
    progress_1->transform()->SetLocalPosition(dg::Vector3::zero());
    progress_1->SetActive(true);
  }
  CtrlFinder::SetActive(progress_2, false);
  // With every turret slot open there is no turret left to offer: its picture is hidden, the
  // princess moves to the centre and the text changes to match.
  bool full = BattleQueries::HasUnlockFullTurret();
  CtrlFinder::SetActive(turretTr, !full);
  if (auto* princess = dynamic_cast<dg::RectTransform*>(
          CtrlFinder::Tr(transform(), "Root/lose/panel1/bg/detailBG/princess")))
    princess->SetAnchoredPosition({full ? 0.0f : kPrincessAside, princess->anchoredPosition().y});
  Util::SetText(txtDetail, full ? "Continue and Quickly use all turrets" : "Continue and Add 1 turret");
  TrackCustomEventMgr::SendLevelFail();
}

void GameOverWindow::OnPreOpen() {
  CtrlFinder::SetActive(firstFailMask, false);
  // Paired with the false in OnPreClose; both must stay, or the ad manager would keep the wrong
  // state after the window is gone.
  MyAdManager::Instance().SetOpenFullWindow(true);
}

void GameOverWindow::OnOpen() {
  // By now the stored index has moved past the won level, so one less gives that level again. The
  // test for V > 1 below thus matches the L > 1 in ShowWin that hid the next button. On a loss, V
  // is not used.
  const int V = PlayerProgress::CurLevel() - 1;
  if (isWin) {
    if (V > 1) {
      if (emojiWinTr && emojiWinTr->activeSelf())
        CtrlFinder::SetActive(btnNext ? btnNext->gameObject() : nullptr, true);
      else PlayWinRoad(V);
    }
    return;
  }
  if (IsFirstGameOver()) {
    CtrlFinder::SetActive(firstFailMask, true);
    PlaceGuide();
    if (dg::RectTransform* arrow = guideArrow_) {
      // The arrow nods at the button, short and springy, while the guide shows.
      guideArrowBob_.Kill();
      // Keeps the resting place before the nod starts. OnClose restores it; otherwise the next
      // opening would take a position in mid-nod as the rest, and the arrow would drift.
      guideArrowRest_ = arrow->anchoredPosition();
      guideArrowBob_ = dg::Tweens::To(
                           std::function<dg::Vector2()>([arrow] { return arrow->anchoredPosition(); }),
                           std::function<void(dg::Vector2)>([arrow](dg::Vector2 p) { arrow->SetAnchoredPosition(p); }),
                           guideArrowRest_ - dg::Vector2{0, kArrowNod}, 0.4f)
                           .SetEase(dg::Ease::InOutQuad)
                           .SetLoops(-1, dg::LoopType::Yoyo)
                           .SetUpdate(true)
                           .SetLink(gameObject());
    }
    // Opened after the guide is set up, so a ticket gained from it can be spent on the button the
    // guide points to.
    WindowMgr::Instance().OpenWindow<NewbiePackWindow>(true);
  }
}

// Lays the guide's ring and its own button over the ticket revive button, using world positions
// because they have different parents.
void GameOverWindow::PlaceGuide() {
  if (!btnReviveTicket) return;
  dg::Vector3 at = btnReviveTicket->transform()->position();
  if (firstFailBtnMask) firstFailBtnMask->transform()->SetPosition(at);
  if (firstFailBtn) firstFailBtn->transform()->SetPosition(at);
  // The ring has to be moved first, since the hole in the shade is cut from its current world
  // rectangle.
  if (auto* ring = firstFailBtnMask ? firstFailBtnMask->GetComponent<dg::RectTransform>() : nullptr)
    GuideCutout::Frame(guideShade_, ring->worldRect());
}

void GameOverWindow::LateUpdate() {
  // With no ticket left the revive looks disabled, yet its tap still shows why it cannot act;
  // a ticket gained while the window is up (the first-failure gift) brings it back.
  if (btnReviveTicket) btnReviveTicket->SetLooksDisabled(MyAdManager::ADTicketCount() <= 0);
  // The button moves with the layout (a resized window), and the hole with it.
  if (firstFailMask && firstFailMask->activeInHierarchy()) PlaceGuide();
}

// Plays the road to the won level in about 1.9 seconds: the line fills to a quarter, the second
// point's mark pops in, the line goes on to half, and the next button pops in. It runs on unscaled
// time, so a paused game does not hold it up.
void GameOverWindow::PlayWinRoad(int V) {
  winSeqTw.Kill();
  dg::Image* line = imgLevelProgress;
  if (!line) return;
  auto fill = [line](float to) { return dg::Tweens::FillAmount(line, to, 0.5f).SetEase(dg::Ease::Linear); };
  dg::Transform* mark = levelPointList.size() > 1 && levelPointList[1].reached ? levelPointList[1].reached->transform()
                                                                               : nullptr;
  dg::Transform* next = btnNext ? btnNext->transform() : nullptr;
  auto seq = dg::Tweens::NewSequence();
  // The mark is switched on at zero scale only when the line reaches it, right before the step
  // that scales it up to 1.
  seq.Append(fill(0.25f).OnComplete([mark] {
    if (!mark) return;
    mark->gameObject()->SetActive(true);
    mark->SetLocalScale(dg::Vector3::zero());
  }));
  if (mark) seq.Append(dg::Tweens::Scale(mark, 1.0f, 0.3f).SetEase(dg::Ease::OutBack));
  else seq.AppendInterval(0.3f);
  seq.AppendInterval(0.3f);
  seq.Append(fill(0.5f).OnComplete([this, next, V] {
    if (next) {
      next->gameObject()->SetActive(true);
      next->SetLocalScale(dg::Vector3::zero());
    }
    for (size_t i = 2; i < levelPointList.size(); ++i) {
      LevelPoint& p = levelPointList[i];
      // Starts after the previous and the won level. With V = 4, point 2 stands for index 5,
      // matching its label "level6"; its badge shows only if map 5 differs from map 4.
      int idx = V - 1 + static_cast<int>(i);
      if (!p.newMap) continue;
      if (LevelMgr::GetMapStr(idx) != LevelMgr::GetMapStr(idx - 1)) {
        p.newMap->transform()->SetLocalScale(dg::Vector3::zero());
        p.newMap->SetActive(true);
        // Started from a callback and not part of the sequence, so it needs its own unscaled
        // setting.
        dg::Tweens::Scale(p.newMap->transform(), 1.0f, 0.3f).SetUpdate(true);
      } else {
        p.newMap->SetActive(false);
      }
    }
  }));
  if (next) seq.Append(dg::Tweens::Scale(next, 1.0f, 0.3f).SetEase(dg::Ease::OutBack));
  winSeqTw = seq.SetUpdate(true).SetLink(gameObject());
}

void GameOverWindow::OnPreClose() {
  BaseWindow::OnPreClose();
  MyAdManager::Instance().SetOpenFullWindow(false);
}

void GameOverWindow::OnClose() {
  BaseWindow::OnClose();
  // Lets OpenWindow work again for the next level's end.
  isOpen = false;
  if (guideArrowBob_.IsActive()) {
    guideArrowBob_.Kill();
    if (guideArrow_) guideArrow_->SetAnchoredPosition(guideArrowRest_);
  }
}

void GameOverWindow::InitMsg() {
  // Remembers whether the listener was added. The saved flag may change while the window is up, so
  // ClearMsg has to go by this and not read the save again.
  firstFailWired_ = IsFirstGameOver();
  if (firstFailWired_ && firstFailBtn) firstFailBtn->AddListener([this] { OnBtnContinueTicketClick(); });
  CtrlFinder::OnClick(btnReviveTicket, [this] { OnBtnContinueTicketClick(); });
  CtrlFinder::OnClick(btnReviveAD, [this] { OnBtnContinueADClick(); });
  CtrlFinder::OnClick(btnCloseBg, [this] { OnBtnCloseBgClick(); });
  CtrlFinder::OnClick(btnMain, [this] { OnBtnMainClick(); });
  CtrlFinder::OnClick(btnRestart, [this] { OnBtnRestartClick(); });
  CtrlFinder::OnClick(btnNext, [this] { OnBtnNextClick(); });
}

void GameOverWindow::ClearMsg() {
  if (firstFailWired_ && firstFailBtn) firstFailBtn->RemoveAllListeners();
  firstFailWired_ = false;
  CtrlFinder::ClearClicks({btnReviveTicket, btnReviveAD, btnCloseBg, btnMain, btnRestart, btnNext});
}

// The common end of both revives: closes the window, then tells the battle to go on through the
// Relive message.
void GameOverWindow::Revived() {
  WindowMgr::Instance().CloseWindow<GameOverWindow>();
  Send::SendMsg(SendType::Relive);
}

void GameOverWindow::OnBtnContinueADClick() {
  // The flag selects the payment: false for an advertisement, true for a ticket. The revive sits
  // in the callback, so nothing happens here unless ShowRewardAD calls it.
  MyAdManager::Instance().ShowRewardAD(AdType::Relive, false, [this] { Revived(); });
}

void GameOverWindow::OnBtnContinueTicketClick() {
  MyAdManager::Instance().ShowRewardAD(AdType::Relive, true, [this] {
    Revived();
    CtrlFinder::SetActive(firstFailMask, false);
  });
}

// Turns down the revive: the offer slides out below while the retry panel comes in from above.
// Both cover the same distance in the same time, so they move as one strip.
void GameOverWindow::OnBtnCloseBgClick() {
  float h = dg::Engine::Current().Service<dg::UiSystem>().screenSize().y;
  if (rect) {
    // The slide covers the canvas height, in the window's own units.
    float scale = rect->worldRect().height > 0 ? rect->rect().height / rect->worldRect().height : 1;
    h *= scale;
  }
  // A second press would otherwise leave two slides moving the same panel.
  slide1_.Kill();
  slide2_.Kill();
  if (progress_1) {
    dg::GameObject* p1 = progress_1;
    slide1_ = dg::Tweens::LocalMove(p1->transform(), {0, -h, 0}, 0.8f)
                  .SetEase(dg::Ease::Linear)
                  .SetUpdate(true)
                  .OnComplete([p1] { p1->SetActive(false); });
  }
  if (progress_2) {
    progress_2->transform()->SetLocalPosition({0, h, 0});
    progress_2->SetActive(true);
    slide2_ = dg::Tweens::LocalMove(progress_2->transform(), dg::Vector3::zero(), 0.8f)
                  .SetEase(dg::Ease::Linear)
                  .SetUpdate(true);
  }
}

// Does not wait for the advertisement, as no callback is passed. NextLevel with false is what
// makes BattleWindow redraw itself for the level.
void GameOverWindow::OnBtnRestartClick() {
  MyAdManager::Instance().ShowInterstitialAD(nullptr);
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
  WindowMgr::Instance().CloseWindow<GameOverWindow>();
}

// Next can share the retry path because the stored index has already moved on after a win, while
// after a loss it still names the failed level.
void GameOverWindow::OnBtnNextClick() { OnBtnRestartClick(); }

void GameOverWindow::OnBtnMainClick() {
  MyAdManager::Instance().ShowInterstitialAD(nullptr);
  // Passes inChangeWindow by address, so this window has to outlive the use of that flag during
  // the change.
  ScreenChange::To(transform(), GameState::Main, &inChangeWindow);
}
