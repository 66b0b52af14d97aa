// The local stand-in's rewarded advertisement: a full-screen overlay above every window with
// an "Advertisement" panel, a countdown on unscaled time and a close button. The reward runs
// once when the countdown ends; closing before that grants nothing and says so.
#pragma once

#include <functional>
#include <string>

#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Button;
class Image;
class Text;
}  // namespace dg

class LocalRewardAdWindow : public BaseWindowWrapper<LocalRewardAdWindow> {
  DG_COMPONENT(LocalRewardAdWindow)
 public:
  static constexpr const char* kClosedEarlyTip = "Ad closed early: no reward";
  // How long "Reward earned!" stays before the overlay closes by itself.
  static constexpr float kLingerSeconds = 0.8f;

  enum class Phase { Idle, Counting, Earned };

  LocalRewardAdWindow() = default;
  LocalRewardAdWindow(const LocalRewardAdWindow& o) : BaseWindowWrapper<LocalRewardAdWindow>(o) {}

  dg::Text* txtTitle = nullptr;      // "Root/panel/txtTitle"
  dg::Text* txtPlacement = nullptr;  // "Root/panel/txtPlacement"
  dg::Text* txtCount = nullptr;      // "Root/panel/ring/txtCount"
  dg::Text* txtHint = nullptr;       // "Root/panel/txtHint"
  dg::Image* imgBar = nullptr;       // "Root/panel/bar/fill", a horizontal fill
  dg::Button* btnClose = nullptr;    // "Root/btnClose"

  // Opens the overlay and starts a countdown of `seconds`. `onReward` runs once when it
  // ends; `onClosed(earned)` runs once when the overlay goes away, however that happens.
  void Play(const std::string& placement, float seconds, std::function<void()> onReward,
            std::function<void(bool earned)> onClosed);
  // Ends a showing without calling anything back (its SDK is going away).
  void Abandon();

  Phase phase() const { return phase_; }
  float remaining() const { return remaining_; }

  void OnCloseClick();
  void InitCtrl() override;
  void OnPreClose() override;

 protected:
  void Update() override;

 private:
  // Closes the overlay and reports how it ended.
  void Finish(bool earned);
  // Back to idle with both callbacks dropped; returns the close callback for the caller to run.
  std::function<void(bool)> EndShowing();
  void ShowCount();

  Phase phase_ = Phase::Idle;
  float length_ = 0;
  float remaining_ = 0;
  float linger_ = 0;
  int shownSeconds_ = -1;
  std::function<void()> onReward_;
  std::function<void(bool)> onClosed_;
};
