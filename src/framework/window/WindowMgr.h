// Creates, opens and closes windows by class name, keeps windows of one group exclusive, puts
// masks behind windows that ask for one, and plays the screen transition.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Object.h"
#include "framework/core/Singleton.h"

namespace dg {
class Transform;
}

class BaseWindow;
class MaskItemView;
class WindowChangeMaskView;

class WindowMgr : public Singleton<WindowMgr> {
 public:
  // Every window created so far by class name; a failed creation is kept as a null entry.
  std::map<std::string, dg::Weak<BaseWindow>> allList;
  std::vector<std::string> openList;  // open windows, in opening order
  std::vector<std::unique_ptr<MaskItemView>> maskItemViewList;
  std::vector<std::unique_ptr<WindowChangeMaskView>> windowChangeMaskViewList;

  template <class T>
  void OpenWindow(bool needMask) {
    OpenWindow(std::string(T::kTypeName), needMask);
  }
  template <class T>
  void CloseWindow() {
    CloseWindow(std::string(T::kTypeName));
  }
  // Opening an open window does nothing; opening one of a group closes the group's others.
  void OpenWindow(const std::string& winName, bool needMask);
  // Closing a closed window does nothing.
  void CloseWindow(const std::string& winName);
  void CloseGroupWindow(int group);
  bool IsOpen(const std::string& winName) const;

  // The window, created hidden on first use; null (logged) when it cannot be made, and the
  // failure is remembered.
  BaseWindow* GetWindow(const std::string& name);
  // Creates a window from "ui/Win_" + winName and places it on its layer.
  BaseWindow* InstantiateWin(const std::string& winName);
  void WinSetParent(BaseWindow* window);

  // A free mask (or a new one) shown behind `winTR`.
  MaskItemView* GetMaskView(dg::Transform* winTR, const dg::Color& color, float fade, float duration);
  // Closes the screen to a point over `openDuration`, calls `beginAction`, opens it again over
  // `closeDuration`, calls `overAction`. Runs on unscaled time.
  void ShowWindowChangeMask(dg::Transform* winTr, float openDuration, float closeDuration,
                            std::function<void()> beginAction, std::function<void()> overAction);

 private:
  friend class Singleton<WindowMgr>;
  WindowMgr();
  ~WindowMgr() override;
};
