// The monkey's moves: where it taps, which button it presses, when it wanders off.
#include "app/autoplay/MonkeyPlayer.h"

#include <algorithm>

#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/CameraCtrl.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "dragon/ZumaDragonView.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/sdk/LocalPublisherSdk.h"
#include "framework/sdk/LocalRewardAdWindow.h"
#include "framework/sdk/PublisherSdkMgr.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleWindow.h"
#include "ui/CollectWindow.h"
#include "ui/GameOverWindow.h"
#include "ui/MainWindow.h"
#include "ui/NewbiePackWindow.h"
#include "ui/PauseWindow.h"
#include "ui/RateWindow.h"
#include "ui/sign/SignWindow.h"

namespace {

dg::Engine& Eng() { return dg::Engine::Current(); }

// The window's instance only when it is open, so that looking never creates one.
template <class W>
W* OpenWindow() {
  return WindowMgr::Instance().IsOpen(std::string(W::kTypeName)) ? W::Instance() : nullptr;
}

// Projects through the castle camera. The point is written even when it lies behind the camera or
// off the screen, so callers must go by the return value.
bool ToScreen(const dg::Vector3& world, dg::Vector2& point) {
  CameraCtrl* ctrl = CameraCtrl::Instance();
  dg::Camera* cam = ctrl ? ctrl->castle_camera : nullptr;
  if (!cam) return false;
  const dg::Vector2 screen = Eng().Service<dg::UiSystem>().screenSize();
  const dg::Vector3 p = cam->WorldToScreenPoint(world, screen);
  point = {p.x, p.y};
  return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

}  // namespace

// The random choices below draw from this one generator in turn, so adding, dropping or reordering
// a draw changes what a seed plays from there on.
MonkeyPlayer::MonkeyPlayer(uint32_t seed) : rng_(seed) {}

// What is already due comes before a new choice: the return of focus, then the second tap, then
// the next action once its gap has passed. The frame must follow the engine clock's count, since
// TapBasket sets the second tap's moment from that clock.
bool MonkeyPlayer::Act(int64_t frame) {
  if (focusBackFrame_ >= 0 && frame >= focusBackFrame_) {
    focusBackFrame_ = -1;
    Eng().SendApplicationFocus(true);
    lastAction_ = "came back to the game";
  }
  if (secondTapFrame_ >= 0 && frame >= secondTapFrame_) {
    // The second of a quick double tap, 33 ms after the first.
    secondTapFrame_ = -1;
    Tap(secondTap_, "tapped again at once");
    return true;
  }
  if (frame < nextFrame_) return false;
  // The gap is 6 to 40 frames, both ends included: an action at frame 100 puts the next between
  // 106 and 140. It is drawn before the away check, so the rhythm runs on while focus is lost.
  nextFrame_ = frame + kMinGap + Below(kMaxGap - kMinGap + 1);
  if (focusBackFrame_ >= 0) return false;  // away from the game
  if (leaving_) {
    // Falls back from the known way out to any button, then to a blind tap, so a screen that
    // PressOnTheWayOut does not know still gets input.
    if (!PressOnTheWayOut() && !PressAnyButton()) TapAnywhere();
    return true;
  }
  // One draw against rising limits, so a share is the gap between two of them: baskets 28%, road
  // 8%, anywhere 12%, buttons 42%, advertisements 5%, focus 2%, nothing 3%. A draw of 0.40 fails
  // the first two tests and taps anywhere.
  const float r = Uniform();
  if (r < 0.28f) return TapBasket() || PressAnyButton();
  if (r < 0.36f) return TapRoad() || PressAnyButton();
  if (r < 0.48f) {
    TapAnywhere();
    return true;
  }
  if (r < 0.90f) return PressAnyButton();
  if (r < 0.95f) {
    ChangeAdvertisement();
    return true;
  }
  if (r < 0.97f) {
    ToggleFocus();
    // Away for 10 to 119 frames: focus lost at frame 200 comes back between 210 and 319.
    focusBackFrame_ = frame + 10 + Below(110);
    return true;
  }
  return false;  // it looks at the screen a while
}

// Down and up go in together at the same point, so it is a tap and never a drag. Button presses
// and second taps pass through here too and count in taps_.
void MonkeyPlayer::Tap(dg::Vector2 point, const char* what) {
  auto& input = Eng().Service<dg::InputSystem>();
  input.Push(dg::PointerEvent{dg::PointerPhase::Down, 0, point});
  input.Push(dg::PointerEvent{dg::PointerPhase::Up, 0, point});
  ++taps_;
  lastAction_ = what;
}

bool MonkeyPlayer::TapBasket() {
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  if (GameStateMgr::Instance().curState != GameState::Battle || !view || !view->BasketPile) return false;
  baskets_.clear();
  view->BasketPile->gameObject()->GetComponentsInChildren(baskets_);
  // The box transform is dereferenced below for both the first and the second tap, so baskets
  // without one must go first.
  baskets_.erase(std::remove_if(baskets_.begin(), baskets_.end(), [](BasketView* b) { return !b->BoxTr; }),
                 baskets_.end());
  if (baskets_.empty()) return false;
  // Any basket, free, blocked or already gone, somewhere on its box.
  BasketView* b = baskets_[static_cast<size_t>(Below(static_cast<int>(baskets_.size())))];
  const dg::Transform& box = *b->BoxTr;
  dg::Vector2 point;
  // From 0.2 to 1.2 along the box's up axis and up to 0.4 to either side.
  const dg::Vector3 at = box.position() + box.up() * (0.2f + Uniform()) + box.right() * (Uniform() - 0.5f) * 0.8f;
  if (!ToScreen(at, point)) return false;
  Tap(point, "tapped a basket");
  if (Uniform() < 0.25f) {
    // An impatient finger: the basket next to it, two frames later.
    BasketView* other = baskets_[static_cast<size_t>(Below(static_cast<int>(baskets_.size())))];
    // This pick comes from the whole list, so it may be the same basket again. The frame is what
    // arms the second tap: an off-screen point leaves it at -1 and nothing follows.
    if (ToScreen(other->BoxTr->position() + other->BoxTr->up() * 0.8f, secondTap_))
      secondTapFrame_ = Eng().clock().frameCount() + 2;
  }
  return true;
}

bool MonkeyPlayer::TapRoad() {
  CastleView* view = CastleViewMgr::Instance().castleView.get();
  if (GameStateMgr::Instance().curState != GameState::Battle || !view || !view->zumaCtrl) return false;
  auto& dragons = view->zumaCtrl->dragonViews;
  if (dragons.empty()) return false;
  auto& balls = dragons[static_cast<size_t>(Below(static_cast<int>(dragons.size())))]->inUseZumaBalls;
  if (balls.empty()) return false;
  ZumaBallView* ball = balls[static_cast<size_t>(Below(static_cast<int>(balls.size())))];
  dg::Vector2 point;
  // A ball whose body has gone stays listed until its dragon moves on.
  if (!ball->transform() || !ToScreen(ball->transform()->position(), point)) return false;
  Tap(point, "tapped the road");
  return true;
}

void MonkeyPlayer::TapAnywhere() {
  const dg::Vector2 screen = Eng().Service<dg::UiSystem>().screenSize();
  Tap({Uniform() * screen.x, Uniform() * screen.y}, "tapped the screen anywhere");
}

// Null is allowed and gives false. The point is meant for use only on true, as it is set before
// the covering test.
bool MonkeyPlayer::Pressable(dg::Button* b, dg::Vector2& at) {
  if (!b || !b->gameObject()->activeInHierarchy() || !b->IsInteractable()) return false;
  auto* rt = b->GetComponent<dg::RectTransform>();
  if (!rt || rt->worldRect().width < 1) return false;
  at = rt->worldRect().center();
  // Only what nothing covers: an opening window's mask takes the tap instead. Callers lay the UI
  // out once before asking about many buttons.
  return Eng().Service<dg::UiSystem>().ButtonAtAsLaidOut(at) == b;
}

void MonkeyPlayer::CollectPressable() {
  auto& ui = Eng().Service<dg::UiSystem>();
  ui.Refresh();
  buttons_.clear();
  for (dg::Canvas* c : ui.canvases()) c->gameObject()->GetComponentsInChildren(buttons_);
  buttonPoints_.clear();
  // Compacts the list in place: kept marks the end of the accepted buttons and never passes the
  // one being read. With A, covered B, A again and C, the result is A, C. Points are added only
  // for accepted buttons, so both lists share their indices.
  auto kept = buttons_.begin();
  for (dg::Button* b : buttons_) {
    dg::Vector2 at;
    if (!Pressable(b, at)) continue;
    if (std::find(buttons_.begin(), kept, b) != kept) continue;  // nested canvases list it twice
    *kept++ = b;
    buttonPoints_.push_back(at);
  }
  buttons_.erase(kept, buttons_.end());
}

bool MonkeyPlayer::PressAnyButton() {
  CollectPressable();
  if (buttons_.empty()) return false;
  const size_t i = static_cast<size_t>(Below(static_cast<int>(buttons_.size())));
  Tap(buttonPoints_[i], "pressed a button");
  // Must follow Tap, which sets its own general text.
  lastAction_ = "pressed " + buttons_[i]->gameObject()->name();
  return true;
}

bool MonkeyPlayer::Press(dg::Button* b, const char* what) {
  dg::Vector2 at;
  Eng().Service<dg::UiSystem>().Refresh();
  if (!Pressable(b, at)) return false;
  Tap(at, what);
  return true;
}

// Makes at most one press per call, and later actions carry on from there. A window whose button
// cannot be pressed falls through to the next test. Pause is tested before battle, so with both
// open the level is restarted.
bool MonkeyPlayer::PressOnTheWayOut() {
  if (auto* w = OpenWindow<LocalRewardAdWindow>(); w && Press(w->btnClose, "closed the advertisement")) return true;
  if (auto* w = OpenWindow<NewbiePackWindow>(); w && Press(w->firstFailRewardBtn, "took the gift")) return true;
  if (auto* w = OpenWindow<RateWindow>(); w && Press(w->btnLater, "answered later")) return true;
  if (auto* w = OpenWindow<ADRewardsWindow>();
      w && (Press(w->btnClose, "closed the offer") || Press(w->btnClose2, "closed the chest")))
    return true;
  if (auto* w = OpenWindow<CollectWindow>(); w && Press(w->btnClose, "closed the collection")) return true;
  if (auto* w = OpenWindow<SignWindow>(); w && Press(w->btnClose, "closed the sign-in")) return true;
  if (auto* w = OpenWindow<GameOverWindow>();
      w && (Press(w->btnNext, "pressed next") || Press(w->btnRestart, "pressed retry") ||
            Press(w->btnCloseBg, "declined the revive")))
    return true;
  if (auto* w = OpenWindow<PauseWindow>(); w && Press(w->btnRestart, "restarted from the pause")) return true;
  if (auto* w = OpenWindow<BattleWindow>(); w && Press(w->btnPause, "paused")) return true;
  if (auto* w = OpenWindow<MainWindow>(); w && Press(w->btnPlay, "pressed play")) return true;
  return false;
}

void MonkeyPlayer::ChangeAdvertisement() {
  // With another kind of SDK the cast gives null: nothing changes and the last action's text
  // stays.
  auto* sdk = dynamic_cast<LocalPublisherSdk*>(&PublisherSdkMgr::Instance().sdk());
  if (!sdk) return;
  // Sometimes none is loaded, sometimes it fails to show; short ones keep the run moving.
  sdk->adSettings.ready = Uniform() < 0.85f;
  sdk->adSettings.failToShow = Uniform() < 0.25f;
  sdk->adSettings.seconds = 0.3f + 2.7f * Uniform();
  lastAction_ = "changed the advertisement settings";
}

// Sends only the loss. Act must set focusBackFrame_ after this, or focus would never return.
void MonkeyPlayer::ToggleFocus() {
  Eng().SendApplicationFocus(false);
  lastAction_ = "left the game";
}
