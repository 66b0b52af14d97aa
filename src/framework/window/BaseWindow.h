// A window: a UI object made from a template, kept for the whole run, shown and hidden with an
// opening or closing animation, a mask behind it and its listeners registered while open.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "framework/window/WindowInfo.h"

namespace dg {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace dg

class MaskItemView;

class BaseWindow : public dg::Component {
 public:
  BaseWindow() = default;
  // A copy (a template instance) starts closed, with nothing found yet.
  BaseWindow(const BaseWindow& o) : dg::Component(o) {}

  dg::GameObject* emptyClose = nullptr;  // the full-area close catcher, when closeOnEmpty
  MaskItemView* mask = nullptr;          // the mask shown behind the window, or none
  bool hasOpen = false;
  dg::Tween tweener;  // the running opening or closing tween
  dg::CanvasGroup* canvasGroup = nullptr;
  dg::RectTransform* rect = nullptr;

  // The template's settings, fetched on first use (defaults when the template has none).
  WindowInfo* windowInfo();
  // The window's class name, by which the window manager knows it.
  std::string WindowName() const { return std::string(TypeName()); }

  void DoOpen(bool needMask);
  void DoClose(bool needPlay);
  void ResetWindow();
  void PlayOpenAnim();
  void PlayCloseAnim();
  // The opening (from its start pose) or closing animation of `type`; OnOpen or Closed at its end.
  void PlayAnim(OpenAnimType type, bool opening);
  void AddMask(bool needMask);
  void AddClose();

  // Find child controls; called once when the window is created.
  virtual void InitCtrl() {}
  virtual void DestroyUI() {}
  // Before the window shows (after ResetWindow, before its listeners are registered).
  virtual void OnPreOpen() {}
  // When the opening animation has ended (at once without one).
  virtual void OnOpen() {}
  // When closing starts; the base releases the mask. Overrides call it.
  virtual void OnPreClose();
  // When the closing animation has ended; the base deactivates the window. Overrides call it.
  virtual void OnClose();
  // Register and remove bus listeners and button handlers; exactly while the window is open.
  virtual void InitMsg() {}
  virtual void ClearMsg() {}
  virtual void InitBtn() {}
  // Asks the window manager to close this window.
  virtual void CloseWindow();

 protected:
  // Subclasses that override Awake call the base first.
  void Awake() override;
  void OnDestroy() override;

 private:
  void KillTweens();
  // The end of closing: OnClose, then the window lets go of the dragons.
  void Closed();
  // Where a Position animation starts from (opening) or ends (closing).
  dg::Vector3 OffScreenPosition();

  dg::Weak<WindowInfo> info_;
  dg::Tween alphaTweener_;
};
