// The closing and reopening tween of the transition's circle, with its two actions.
#include "framework/window/WindowChangeMaskView.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

// Plays a transition by driving one material parameter, kSlider, from the screen's width down to 0
// and back. The constructor takes the material from the object's image; SetData puts the object on
// top, marks it in use and builds a sequence of close, beginAction, reopen, overAction. State
// tells WindowMgr when the view can be reused.
WindowChangeMaskView::WindowChangeMaskView(dg::GameObject* item) : ItemGO(item) {
  image_ = item ? item->GetComponent<dg::Image>() : nullptr;
  if (image_) maskMaterial = &image_->material();
}

void WindowChangeMaskView::SetData(dg::Transform* winTr, float openDuration, float closeDuration,
                                   std::function<void()> beginAction, std::function<void()> overAction) {
  dg::GameObject* go = ItemGO.Get();
  if (!go || !winTr) return;
  go->SetActive(true);
  go->SetLayer(winTr->gameObject()->layer());
  go->transform()->SetParent(winTr->parent(), false);
  go->transform()->SetAsLastSibling();
  float full = dg::Engine::Current().Service<dg::UiSystem>().screenSize().x;
  dg::UiMaterial* material = maskMaterial;
  if (material) material->SetFloat(kSlider, full);
  State = UIMaskState::Use;

  // The tween callbacks hold the material pointer itself and do nothing without one, so the
  // actions still run on time.
  auto get = [material] { return material ? material->GetFloat(kSlider) : 0.0f; };
  auto set = [material](float v) {
    if (material) material->SetFloat(kSlider, v);
  };
  // Weak, because an action may destroy the object before the sequence ends.
  dg::Weak<dg::GameObject> item = ItemGO;
  circleTw.Kill();
  circleTw = dg::Tweens::NewSequence();
  circleTw.Append(dg::Tweens::To(get, set, 0.0f, openDuration).SetEase(dg::Ease::OutQuad))
      .AppendCallback([beginAction, item] {
        if (beginAction) beginAction();
        // What the action opened must not cover the reopening.
        if (auto* g = item.Get()) g->transform()->SetAsLastSibling();
      })
      .Append(dg::Tweens::To(get, set, full, closeDuration).SetEase(dg::Ease::InQuad))
      .AppendCallback([this, overAction, item] {
        if (overAction) overAction();
        // Freed only after overAction, so a transition started from inside it takes another view
        // instead of restarting this one.
        State = UIMaskState::None;
        if (auto* g = item.Get()) g->SetActive(false);
      })
      .SetUpdate(true)
      .SetLink(go);
}
