// The message window (toast): a title that closes by itself after 1.5 s (plus its 0.5 s close
// animation), or a special tip that stays until it is hidden.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Animator;
class Button;
class Text;
class Transform;
}  // namespace dg

class TbMsgTipWindow : public BaseWindowWrapper<TbMsgTipWindow> {
  DG_COMPONENT(TbMsgTipWindow)
 public:
  using Args = std::vector<std::string>;

  TbMsgTipWindow() = default;
  TbMsgTipWindow(const TbMsgTipWindow& o) : BaseWindowWrapper<TbMsgTipWindow>(o) {}

  dg::Text* txtTitle = nullptr;    // "Root/imgBG/txtTitle"
  dg::Animator* m_anim = nullptr;  // "Root/imgBG", with a "Close" trigger
  dg::Button* btnClose = nullptr;  // "Root/btnClose"
  float curTime = 0;
  float closeTime = 1.5f;
  dg::RoutineHandle coDelay;
  bool isSpecial = false;

  // Shows `titleStr` (a localisation key, formatted with `objs`); with `needBtn` a close
  // button and the mask. While shown, a new tip replaces the text and restarts the 1.5 s.
  static void ShowTip(bool needBtn, const std::string& titleStr, const Args& objs = {});
  // A tip without button or mask that stays until HideSpecialTip.
  static void ShowSpecialTip(const std::string& titleStr, const Args& objs = {});
  static void HideSpecialTip();
  static void ShowNoAdTip();

  void OnCloseClick();
  // Triggers "Close" on the animator; the panel shrinks away over the close delay.
  void TriggerClose();
  // Rewinds the animator and puts the panel back to its shown state.
  void RewindAnim();
  bool closing() const;

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;

 protected:
  void Update() override;

 private:
  void StartCloseRoutine();
  void StopCloseRoutine();
  void SetTitle(const std::string& titleStr, const Args& objs);

  dg::Transform* panel_ = nullptr;
  dg::Tween animTw_;
};
