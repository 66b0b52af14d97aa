// Places a mask right behind its window, fades it in, and fades it out when cleared.
#include "framework/window/MaskItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

MaskItemView::MaskItemView(dg::GameObject* item)
    : ItemGO(item), mask(item ? item->GetComponent<dg::Image>() : nullptr) {}

void MaskItemView::SetData(dg::Transform* winTr, const dg::Color& color, float fade, float duration) {
  dg::GameObject* go = ItemGO.Get();
  if (!go || !winTr) return;
  go->SetLayer(winTr->gameObject()->layer());
  go->SetName("Mask");
  // The mask takes the window's place; the window moves one up and stays in front of it. A
  // reused mask may already sit under this parent (SetParent then changes nothing), possibly
  // before the window: taking it out first keeps the window's index true.
  go->transform()->SetParent(winTr->parent(), false);
  go->transform()->SetAsLastSibling();
  go->transform()->SetSiblingIndex(winTr->GetSiblingIndex());
  // A reused mask may already stand before the window, and moving it shifted the window down
  // by one; putting the window right after the mask keeps it in front either way.
  winTr->SetSiblingIndex(go->transform()->GetSiblingIndex() + 1);
  State = UIMaskState::Use;
  go->SetActive(true);
  fadeTw.Kill();
  if (!mask) return;
  mask->SetColor({color.r, color.g, color.b, 0});
  dg::Image* img = mask;
  fadeTw = dg::Tweens::Fade(
               img, [img] { return img->alpha(); }, [img](float a) { img->SetAlpha(a); }, fade, duration)
               .SetUpdate(true);
}

void MaskItemView::ClearData() {
  State = UIMaskState::None;
  fadeTw.Kill();
  dg::GameObject* go = ItemGO.Get();
  if (!go || !mask) {
    if (go) go->SetActive(false);
    return;
  }
  dg::Image* img = mask;
  dg::Weak<dg::GameObject> item = ItemGO;
  fadeTw = dg::Tweens::Fade(
               img, [img] { return img->alpha(); }, [img](float a) { img->SetAlpha(a); }, 0, 0.3f)
               .SetUpdate(true)
               .OnComplete([item] {
                 if (auto* g = item.Get()) g->SetActive(false);
               });
}
