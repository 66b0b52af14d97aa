// Opening and closing a window: its animations by type, the empty-area close and its mask.
#include "framework/window/BaseWindow.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "framework/assets/LocalAssetMgr.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/state/DragonHold.h"
#include "framework/window/MaskItemView.h"
#include "framework/window/WindowMgr.h"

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
  AddClose();
  InitCtrl();
  canvasGroup = GetComponent<dg::CanvasGroup>();
  if (!canvasGroup) canvasGroup = gameObject()->AddComponent<dg::CanvasGroup>();
  rect = dynamic_cast<dg::RectTransform*>(transform());
}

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
    button->RemoveAllListeners();
    button->AddListener([this] { CloseWindow(); });
  }
  emptyClose = go;
}

void BaseWindow::CloseWindow() { WindowMgr::Instance().CloseWindow(WindowName()); }

void BaseWindow::DoOpen(bool needMask) {
  if (hasOpen) return;
  hasOpen = true;
  // A pop-up over the battle holds the dragons from the moment it starts opening.
  if (windowInfo()->windowType == WindowType::Modal) DragonHold::Hold(WindowName());
  ResetWindow();
  OnPreOpen();
  InitMsg();
  gameObject()->SetActive(true);
  PlayOpenAnim();
  AddMask(needMask);
}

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
  return windowInfo()->defaultPos.x != 0 ? dg::Vector3{r.width, 0, 0} : dg::Vector3{0, r.height, 0};
}

void BaseWindow::PlayOpenAnim() {
  KillTweens();
  WindowInfo* info = windowInfo();
  dg::Transform* t = transform();
  dg::CanvasGroup* group = canvasGroup;
  auto getAlpha = [group] { return group->alpha(); };
  auto setAlpha = [group](float a) { group->SetAlpha(a); };
  auto opened = [this] {
    tweener = {};
    OnOpen();
  };
  switch (info->openAnimType) {
    case OpenAnimType::None:
      OnOpen();
      break;
    case OpenAnimType::Position: {
      dg::Vector3 from = OffScreenPosition();
      if (rect) rect->SetAnchoredPosition({from.x, from.y});
      tweener = dg::Tweens::LocalMove(t, info->openPos, info->animTime).SetEase(info->inEaseType).SetUpdate(true).OnComplete(opened);
      break;
    }
    case OpenAnimType::Scale: {
      t->SetLocalScale(dg::Vector3::zero());
      auto seq = dg::Tweens::NewSequence();
      seq.Append(dg::Tweens::Scale(t, 1.1f, info->animTime)).Append(dg::Tweens::Scale(t, 1.0f, 0.1f));
      tweener = seq.SetUpdate(true).SetLink(gameObject()).OnComplete(opened);
      break;
    }
    case OpenAnimType::Alpha:
      group->SetAlpha(0);
      tweener = dg::Tweens::Fade(group, getAlpha, setAlpha, 1, info->animTime).SetUpdate(true).OnComplete(opened);
      break;
    case OpenAnimType::ScaleAndAlpha:
      group->SetAlpha(0);
      t->SetLocalScale(dg::Vector3::zero());
      alphaTweener_ = dg::Tweens::Fade(group, getAlpha, setAlpha, 1, info->animTime).SetUpdate(true);
      tweener = dg::Tweens::Scale(t, 1.0f, info->animTime).SetUpdate(true).OnComplete(opened);
      break;
    case OpenAnimType::Custom:
      OnOpen();
      dg::Log::Error("未实现");
      break;
  }
}

void BaseWindow::DoClose(bool needPlay) {
  if (!hasOpen) return;
  hasOpen = false;
  ClearMsg();
  OnPreClose();
  if (needPlay) PlayCloseAnim();
  else Closed();
}

void BaseWindow::PlayCloseAnim() {
  KillTweens();
  WindowInfo* info = windowInfo();
  dg::Transform* t = transform();
  dg::CanvasGroup* group = canvasGroup;
  auto getAlpha = [group] { return group->alpha(); };
  auto setAlpha = [group](float a) { group->SetAlpha(a); };
  auto closed = [this] {
    tweener = {};
    Closed();
  };
  switch (info->closeAnimType) {
    case OpenAnimType::None:
      Closed();
      break;
    case OpenAnimType::Position:
      info->defaultPos = OffScreenPosition();
      t->SetLocalPosition(info->openPos);
      tweener = dg::Tweens::LocalMove(t, info->defaultPos, info->animTime).SetUpdate(true).OnComplete(closed);
      break;
    case OpenAnimType::Scale: {
      auto seq = dg::Tweens::NewSequence();
      seq.Append(dg::Tweens::Scale(t, 1.1f, 0.1f)).Append(dg::Tweens::Scale(t, 0.0f, info->animTime));
      tweener = seq.SetUpdate(true).SetLink(gameObject()).OnComplete(closed);
      break;
    }
    case OpenAnimType::Alpha:
      tweener = dg::Tweens::Fade(group, getAlpha, setAlpha, 0, info->animTime).SetUpdate(true).OnComplete(closed);
      break;
    case OpenAnimType::ScaleAndAlpha:
      alphaTweener_ = dg::Tweens::Fade(group, getAlpha, setAlpha, 0, info->animTime).SetUpdate(true);
      tweener = dg::Tweens::Scale(t, 0.0f, info->animTime).SetUpdate(true).OnComplete(closed);
      break;
    case OpenAnimType::Custom:
      Closed();
      dg::Log::Error("未实现");
      break;
  }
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

void BaseWindow::Closed() {
  OnClose();
  // Only once it has gone: the dragons wait out the closing animation too.
  if (!hasOpen) DragonHold::Release(WindowName());
}
