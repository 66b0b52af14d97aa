// Opening and closing a window: its animations by type, the empty-area close and its mask.
#include "framework/window/BaseWindow.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/assets/LocalAssetMgr.h"
#include "framework/state/DragonHold.h"
#include "framework/window/MaskItemView.h"
#include "framework/window/WindowMgr.h"

// Drives a window from creation to hiding. Awake adds the close catcher and finds the controls;
// DoOpen and DoClose flip hasOpen, call the hooks in a fixed order and start an animation whose
// end leads to OnOpen or Closed. The tween handles are shared by both directions, so PlayAnim
// kills what is running before it starts anew. A Modal window holds the dragons under its own name
// from the start of opening until closing has ended or the window is destroyed.
WindowInfo* BaseWindow::windowInfo() {
  if (!info_) {
    WindowInfo* info = GetComponent<WindowInfo>();
    // A template without settings behaves like one with the defaults.
    if (!info) info = gameObject()->AddComponent<WindowInfo>();
    info_ = info;
  }
  return info_.Get();
}

void BaseWindow::Awake() {
  // The catcher is added before InitCtrl, so it already exists when a subclass looks for its
  // controls.
  AddClose();
  InitCtrl();
  canvasGroup = GetComponent<dg::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<dg::CanvasGroup>();
  // The cast gives null for a plain Transform, which is why later uses check rect.
  rect = dynamic_cast<dg::RectTransform*>(transform());
}

// The tween callbacks capture this, so they are stopped before the window goes. The release covers
// a window destroyed while open, for which Closed has not run.
void BaseWindow::OnDestroy() {
  KillTweens();
  DragonHold::Release(WindowName());
}

void BaseWindow::KillTweens() {
  tweener.Kill();
  alphaTweener_.Kill();
  tweener = {};
  alphaTweener_ = {};
}

void BaseWindow::AddClose() {
  if (!windowInfo()->closeOnEmpty || emptyClose) return;
  const dg::Prefab* prefab = LocalAssetMgr::Instance().LoadUITemplate("WindowClose");
  if (!prefab) return;
  dg::GameObject* go = prefab->Instantiate();
  go->SetLayer(gameObject()->layer());
  go->SetName("EmptyClose");
  go->transform()->SetParent(transform(), false);
  go->transform()->SetAsFirstSibling();
  if (auto* button = go->GetComponent<dg::Button>()) {
    // Listeners already on the button are dropped, so the click does nothing but close the window.
    button->RemoveAllListeners();
    button->AddListener([this] { CloseWindow(); });
  }
  emptyClose = go;
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(WindowName()); }

void BaseWindow::DoOpen(bool needMask) {
  if (hasOpen) return;
  // Set before the hooks run, so a hook that calls DoOpen again returns at once and nothing is
  // registered twice.
  hasOpen = true;
  // A pop-up over the battle holds the dragons from the moment it starts opening.
  if (windowInfo()->windowType == WindowType::Modal) DragonHold::Hold(WindowName());
  ResetWindow();
  OnPreOpen();
  InitMsg();
  gameObject()->SetActive(true);
  // With no animation OnOpen runs inside this call, before the mask is added.
  PlayOpenAnim();
  AddMask(needMask);
}

// Undoes what an earlier closing left: Scale ends at scale 0 and Alpha at alpha 0, and either
// would keep the window invisible if the next opening did not animate that property.
void BaseWindow::ResetWindow() {
  WindowInfo* info = windowInfo();
  transform()->SetLocalPosition(info->openAnimType == OpenAnimType::Position ? info->openPos : dg::Vector3::zero());
  transform()->SetLocalScale(dg::Vector3::one());
  if (canvasGroup) canvasGroup->SetAlpha(1);
}

dg::Vector3 BaseWindow::OffScreenPosition() {
  // A window opened before the first layout of its layer (at start-up) would read the
  // template's size instead of the screen's.
  dg::Engine::Current().Service<dg::UiSystem>().Refresh();
  dg::Rect r = rect ? rect->rect() : dg::Rect{};
  // defaultPos.x only picks the axis. For a 1080 by 1920 rect, a non-zero x gives (1080, 0, 0) and
  // zero gives (0, 1920, 0).
  return windowInfo()->defaultPos.x != 0 ? dg::Vector3{r.width, 0, 0} : dg::Vector3{0, r.height, 0};
}

void BaseWindow::PlayOpenAnim() { PlayAnim(windowInfo()->openAnimType, true); }

void BaseWindow::PlayCloseAnim() { PlayAnim(windowInfo()->closeAnimType, false); }

void BaseWindow::PlayAnim(OpenAnimType type, bool opening) {
  KillTweens();
  WindowInfo* info = windowInfo();
  dg::Transform* t = transform();
  dg::CanvasGroup* group = canvasGroup;
  auto getAlpha = [group] { return group->alpha(); };
  auto setAlpha = [group](float a) { group->SetAlpha(a); };
  auto ended = [this, opening] {
    if (opening) OnOpen();
    else Closed();
  };
  // The handle is cleared before the hook runs; the other way round, an animation started by the
  // hook would lose its new handle.
  auto finished = [this, ended] {
    tweener = {};
    ended();
  };
  // Opening overshoots to 1.1 over the animation and settles in 0.1 s; closing swells in 0.1 s
  // and shrinks over the animation.
  const float shown = opening ? 1.0f : 0.0f;
  // With animTime 0.3, opening grows for 0.3 s and settles for 0.1 s; closing swells for 0.1 s and
  // shrinks for 0.3 s.
  const float swellTime = opening ? info->animTime : 0.1f;
  const float settleTime = opening ? 0.1f : info->animTime;
  switch (type) {
    case OpenAnimType::None: ended(); break;
    case OpenAnimType::Position:
      if (opening) {
        dg::Vector3 from = OffScreenPosition();
        if (rect) rect->SetAnchoredPosition({from.x, from.y});
        tweener = dg::Tweens::LocalMove(t, info->openPos, info->animTime)
                      .SetEase(info->inEaseType)
                      .SetUpdate(true)
                      .OnComplete(finished);
      } else {
        // Storing the result keeps the axis for the next opening, as a sideways result has a
        // non-zero x while the rect has a width.
        info->defaultPos = OffScreenPosition();
        t->SetLocalPosition(info->openPos);
        tweener = dg::Tweens::LocalMove(t, info->defaultPos, info->animTime).SetUpdate(true).OnComplete(finished);
      }
      break;
    case OpenAnimType::Scale: {
      if (opening) t->SetLocalScale(dg::Vector3::zero());
      auto seq = dg::Tweens::NewSequence();
      seq.Append(dg::Tweens::Scale(t, 1.1f, swellTime)).Append(dg::Tweens::Scale(t, shown, settleTime));
      tweener = seq.SetUpdate(true).SetLink(gameObject()).OnComplete(finished);
      break;
    }
    case OpenAnimType::Alpha:
      if (opening) group->SetAlpha(0);
      tweener = dg::Tweens::Fade(group, getAlpha, setAlpha, shown, info->animTime).SetUpdate(true).OnComplete(finished);
      break;
    case OpenAnimType::ScaleAndAlpha:
      if (opening) {
        group->SetAlpha(0);
        t->SetLocalScale(dg::Vector3::zero());
      }
      // Both tweens last animTime, but only the scale tween reports the end, so the hook runs
      // once.
      alphaTweener_ = dg::Tweens::Fade(group, getAlpha, setAlpha, shown, info->animTime).SetUpdate(true);
      tweener = dg::Tweens::Scale(t, shown, info->animTime).SetUpdate(true).OnComplete(finished);
      break;
    case OpenAnimType::Custom:
      ended();
      dg::Log::Error("未实现");
      break;
  }
}

void BaseWindow::DoClose(bool needPlay) {
  // Also makes a second close during the closing animation do nothing.
  if (!hasOpen) return;
  hasOpen = false;
  // Listeners go before the animation starts, so a window on its way out no longer reacts to
  // messages.
  ClearMsg();
  OnPreClose();
  if (needPlay) PlayCloseAnim();
  else Closed();
}

void BaseWindow::AddMask(bool needMask) {
  if (!windowInfo()->mask || !needMask) return;
  if (mask) mask->ClearData();
  const dg::Color& c = windowInfo()->color;
  mask = WindowMgr::Instance().GetMaskView(transform(), c, c.a, windowInfo()->animTime);
}

void BaseWindow::OnPreClose() {
  if (mask) {
    mask->ClearData();
    mask = nullptr;
  }
}

void BaseWindow::OnClose() { gameObject()->SetActive(false); }

// hasOpen is tested after OnClose because an override may open the window again, and it must then
// keep its hold.
void BaseWindow::Closed() {
  OnClose();
  // Only once it has gone: the dragons wait out the closing animation too.
  if (!hasOpen) DragonHold::Release(WindowName());
}
