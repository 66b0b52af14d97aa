// The local rewarded advertisement overlay.
#include "framework/sdk/LocalRewardAdWindow.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "framework/window/TbMsgTipWindow.h"

namespace {
// What the player is watching for, by placement.
std::string RewardLine(std::string_view placement) {
  struct Entry {
    std::string_view placement, reward;
  };
  static constexpr Entry kRewards[] = {
      {"Relive", "Continue the level"},
      {"UseEliminateProp", "Eliminate booster"},
      {"UseReducerProp", "Reducer booster"},
      {"UseSortProp", "Sort booster"},
      {"UseAtkRangeProp", "AtkRange booster"},
      {"UseAddTurret", "An extra turret slot"},
      {"SignInDoubleReward", "Double sign-in reward"},
      {"SignInAgainReward", "Sign-in reward again"},
      {"OpenChest", "Open the free chest"},
  };
  // The match is exact, so "OpenChest" gives "Reward: Open the free chest" and a placement missing
  // from the table falls through to the plain "Reward".
  for (const Entry& e : kRewards)
    if (e.placement == placement) return "Reward: " + std::string(e.reward);
  return "Reward";
}

}  // namespace

void LocalRewardAdWindow::InitCtrl() {
  txtTitle = CtrlFinder::Get<dg::Text>(transform(), "Root/panel/txtTitle");
  txtPlacement = CtrlFinder::Get<dg::Text>(transform(), "Root/panel/txtPlacement");
  txtCount = CtrlFinder::Get<dg::Text>(transform(), "Root/panel/ring/txtCount");
  txtHint = CtrlFinder::Get<dg::Text>(transform(), "Root/panel/txtHint");
  imgBar = CtrlFinder::Get<dg::Image>(transform(), "Root/panel/bar/fill");
  btnClose = CtrlFinder::Get<dg::Button>(transform(), "Root/btnClose");
  if (btnClose) {
    // Old listeners go first, so running InitCtrl again cannot make one click call OnCloseClick
    // twice.
    btnClose->RemoveAllListeners();
    btnClose->AddListener([this] { OnCloseClick(); });
  }
}

void LocalRewardAdWindow::Play(const std::string& placement, float seconds, std::function<void()> onReward,
                               std::function<void(bool earned)> onClosed) {
  // NaN, infinity, zero and negative lengths all become 0, so the first counting Update earns the
  // reward at once instead of waiting forever.
  length_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  remaining_ = length_;
  linger_ = 0;
  // No real count is -1, so the first ShowCount of a showing writes its text even if the last
  // showing ended on the same number.
  shownSeconds_ = -1;
  onReward_ = std::move(onReward);
  onClosed_ = std::move(onClosed);
  phase_ = Phase::Counting;
  if (txtTitle) Util::SetText(txtTitle, "Advertisement");
  if (txtPlacement) Util::SetText(txtPlacement, RewardLine(placement));
  if (txtHint) Util::SetText(txtHint, "Watch to the end to get your reward");
  ShowCount();
  // The advertisement has the player's ears while it runs.
  if (SoundMgr* sound = SoundMgr::Current()) sound->SetAdPlaying(true);
  WindowMgr::Instance().OpenWindow<LocalRewardAdWindow>(false);
}

void LocalRewardAdWindow::Abandon() {
  // The phase is read before EndShowing resets it. Ending the showing ahead of CloseWindow means
  // an OnPreClose during the closing finds Idle and reports nothing.
  const bool showing = phase_ != Phase::Idle;
  EndShowing();
  if (showing) CloseWindow();
}

std::function<void(bool)> LocalRewardAdWindow::EndShowing() {
  phase_ = Phase::Idle;
  onReward_ = nullptr;
  return std::exchange(onClosed_, nullptr);
}

void LocalRewardAdWindow::ShowCount() {
  // Texts change once a second, not every frame.
  const int secondsLeft = static_cast<int>(std::ceil(remaining_));
  // The count is rounded up: 4.2 seconds left shows 5, and 0 appears only when no time is left.
  if (secondsLeft != shownSeconds_ && txtCount) {
    shownSeconds_ = secondsLeft;
    txtCount->SetText(std::to_string(secondsLeft));
  }
  // With 4 of 10 seconds left the bar is 0.6 full. A zero length shows a full bar and avoids
  // dividing by zero.
  if (imgBar) imgBar->SetFillAmount(length_ > 0 ? 1.0f - remaining_ / length_ : 1.0f);
}

void LocalRewardAdWindow::Update() {
  // Unscaled: a paused game (time scale 0) must not stop the advertisement.
  const float dt = dg::Time::unscaledDeltaTime();
  if (phase_ == Phase::Counting) {
    remaining_ -= dt;
    if (remaining_ > 0) {
      ShowCount();
      return;
    }
    remaining_ = 0;
    ShowCount();
    // The phase changes before the reward callback runs, so if that callback closes the window,
    // OnPreClose still reports the showing as earned.
    phase_ = Phase::Earned;
    if (SoundMgr* sound = SoundMgr::Current()) sound->SetAdPlaying(false);
    SoundMgr::Play(SoundNames::AdEnd);
    if (txtHint) Util::SetText(txtHint, "Reward earned!");
    if (txtCount) txtCount->SetText("\u2713");
    // The callback is moved out of the member before the call, so nothing it triggers can run it a
    // second time.
    if (auto reward = std::exchange(onReward_, nullptr)) reward();
  } else if (phase_ == Phase::Earned) {
    linger_ += dt;
    if (linger_ >= kLingerSeconds) Finish(true);
  }
}

void LocalRewardAdWindow::OnCloseClick() {
  if (phase_ == Phase::Counting) {
    // The showing is finished first, so the tip comes after the overlay was told to close and
    // onClosed has run with false.
    Finish(false);
    TbMsgTipWindow::ShowTip(false, kClosedEarlyTip);
  } else if (phase_ == Phase::Earned) {
    Finish(true);
  }
}

void LocalRewardAdWindow::Finish(bool earned) {
  if (phase_ == Phase::Idle) return;
  // EndShowing sets Idle before CloseWindow, which keeps OnPreClose from reporting the same
  // showing again. The callback is held in a local and runs last, so it may start a new Play
  // without this code wiping the new state.
  auto closed = EndShowing();
  CloseWindow();
  if (closed) closed(earned);
}

void LocalRewardAdWindow::OnPreClose() {
  // This covers closings during the countdown, where Update never reached the point that lifts the
  // mute. After an earned ending it merely repeats it.
  if (SoundMgr* sound = SoundMgr::Current()) sound->SetAdPlaying(false);
  // Closed from outside (a state switch closes every window): the showing ends unrewarded,
  // unless the reward was already earned.
  if (phase_ != Phase::Idle) {
    // Must be read before EndShowing, which resets the phase to Idle.
    const bool earned = phase_ == Phase::Earned;
    if (auto closed = EndShowing()) closed(earned);
  }
  BaseWindow::OnPreClose();
}
