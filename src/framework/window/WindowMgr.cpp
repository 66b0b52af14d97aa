// Windows built from templates, opened and closed by name and group; pooled masks and transitions.
#include "framework/window/WindowMgr.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/MaskItemView.h"
#include "framework/window/UIRootTwoD.h"
#include "framework/window/WindowChangeMaskView.h"

// The window types are registered by the composition root (RegisterGameTypes), which knows
// every window; the manager below them only opens what is registered.
WindowMgr::WindowMgr() = default;
// Defined here, where MaskItemView and WindowChangeMaskView are complete types; the header only
// declares them, and unique_ptr needs the full type to delete.
WindowMgr::~WindowMgr() = default;

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
  auto it = allList.find(name);
  // Any entry ends the search, even a null one, so a window that failed to build is not tried, or
  // logged by InstantiateWin, again.
  if (it != allList.end()) return it->second.Get();
  BaseWindow* win = InstantiateWin(name);
  allList[name] = win;
  return win;
}

// Does not touch allList; GetWindow does the recording, so a direct call makes an object the
// manager cannot find by name.
BaseWindow* WindowMgr::InstantiateWin(const std::string& winName) {
  const dg::Prefab* prefab = LocalAssetMgr::Instance().Load_UI(winName);
  if (!prefab) {
    dg::Log::Error(fmt::format("无法获得窗口{0}资源！", winName));
    return nullptr;
  }
  dg::GameObject* go = prefab->Instantiate();
  go->SetName("Win_" + winName);
  // Hidden at once, before the lookup, so that it is not left showing when the script is missing.
  go->SetActive(false);
  auto* win = go->GetComponent<BaseWindow>();
  if (!win) {
    dg::Log::Error("预制上没有挂对应的脚本:" + winName);
    // Placement needs the window: the object stays hidden and unplaced.
    return nullptr;
  }
  WinSetParent(win);
  return win;
}

// The layer comes from the window's own WindowInfo.
void WindowMgr::WinSetParent(BaseWindow* window) {
  if (!window) return;
  UIRootTwoD::Instance()->SortWindow(window->transform(), window->windowInfo()->windowType);
}

bool WindowMgr::IsOpen(const std::string& winName) const {
  return std::find(openList.begin(), openList.end(), winName) != openList.end();
}

void WindowMgr::OpenWindow(const std::string& winName, bool needMask) {
  BaseWindow* win = GetWindow(winName);
  if (!win) {
    dg::Log::Error("open window fail window is null " + winName);
    return;
  }
  // Tested before the group is closed; otherwise opening a window twice would close it through its
  // own group.
  if (win->hasOpen) return;
  int group = win->windowInfo()->group;
  // Runs before the name joins openList, so the new window is not among those closed. With A open
  // in group 2, opening B of group 2 closes A and then lists B.
  if (group != 0) CloseGroupWindow(group);
  // Listed before DoOpen, so IsOpen is already true for code that runs during the opening.
  openList.push_back(winName);
  win->transform()->SetAsLastSibling();
  win->DoOpen(needMask);
  // Pop-ups announce themselves; screens, tips and system layers come in silently.
  if (win->windowInfo()->windowType == WindowType::Modal) SoundMgr::Play(SoundNames::Window);
}

void WindowMgr::CloseWindow(const std::string& winName) {
  // GetWindow creates on demand: closing a window that was never opened builds it hidden, and the
  // hasOpen test then ends the call.
  BaseWindow* win = GetWindow(winName);
  if (!win) {
    dg::Log::Error("open window fail window is null " + winName);
    return;
  }
  if (!win->hasOpen) return;
  // Unlisted before DoClose, so IsOpen is already false while the window closes.
  std::erase(openList, winName);
  win->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
  // A copy: closing edits the list.
  std::vector<std::string> open = openList;
  for (const std::string& name : open) {
    // Looked up directly and not through GetWindow, so nothing is created here; names without a
    // live window are skipped.
    auto it = allList.find(name);
    BaseWindow* win = it == allList.end() ? nullptr : it->second.Get();
    if (win && win->windowInfo()->group == group) win->CloseWindow();
  }
}

// Takes the first free view whose object still exists. A mask counts as free as soon as ClearData
// starts its fade-out, and SetData kills that fade, so one still fading can be taken over. Returns
// null if the template cannot be loaded.
MaskItemView* WindowMgr::GetMaskView(dg::Transform* winTR, const dg::Color& color, float fade, float duration) {
  MaskItemView* view = nullptr;
  for (auto& m : maskItemViewList)
    if (m->State == UIMaskState::None && m->ItemGO) {
      view = m.get();
      break;
    }
  if (!view) {
    const dg::Prefab* prefab = LocalAssetMgr::Instance().LoadUITemplate("WindowMask");
    if (!prefab) return nullptr;
    dg::GameObject* go = prefab->Instantiate();
    // The list owns the view through unique_ptr, so the pointer handed out stays valid when the
    // vector grows.
    maskItemViewList.push_back(std::make_unique<MaskItemView>(go));
    view = maskItemViewList.back().get();
  }
  view->SetData(winTR, color, fade, duration);
  return view;
}

// Pools its views as GetMaskView does, but a view stays taken until its sequence has finished, so
// overlapping transitions each get their own. If the template cannot be loaded, neither action is
// called.
void WindowMgr::ShowWindowChangeMask(dg::Transform* winTr, float openDuration, float closeDuration,
                                     std::function<void()> beginAction, std::function<void()> overAction) {
  WindowChangeMaskView* view = nullptr;
  for (auto& v : windowChangeMaskViewList)
    if (v->State == UIMaskState::None && v->ItemGO) {
      view = v.get();
      break;
    }
  if (!view) {
    const dg::Prefab* prefab = LocalAssetMgr::Instance().LoadUITemplate("WindowChangeMask");
    if (!prefab) return;
    dg::GameObject* go = prefab->Instantiate();
    windowChangeMaskViewList.push_back(std::make_unique<WindowChangeMaskView>(go));
    view = windowChangeMaskViewList.back().get();
  }
  view->SetData(winTr, openDuration, closeDuration, std::move(beginAction), std::move(overAction));
}
