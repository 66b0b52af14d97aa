// Canvas order, collecting what is drawn with alpha, greying and clipping, and UI hit tests.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace dg {

namespace {
// A canvas under another canvas draws as part of its parent's tree.
bool IsRootCanvas(const Canvas* c) {
  for (GameObject* g = c->gameObject()->parentObject(); g; g = g->parentObject())
    if (g->GetComponent<Canvas>()) return false;
  return true;
}
}  // namespace

void UiSystem::SetScreenSize(Vector2 s) { screen_ = {std::max(1.0f, s.x), std::max(1.0f, s.y)}; }

void UiSystem::AddCanvas(Canvas* c) {
  if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}
void UiSystem::RemoveCanvas(Canvas* c) { std::erase(canvases_, c); }
void UiSystem::AddText(Text* t) {
  if (std::find(texts_.begin(), texts_.end(), t) == texts_.end()) texts_.push_back(t);
}
void UiSystem::RemoveText(Text* t) { std::erase(texts_, t); }

void UiSystem::Refresh() {
  ++layoutCount_;
  ordered_.clear();
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && IsRootCanvas(c)) ordered_.push_back(c);
  // Insertion sort: stable, in place, and the list is a handful long.
  for (size_t i = 1; i < ordered_.size(); ++i)
    for (size_t j = i; j > 0 && ordered_[j - 1]->sortingOrder() > ordered_[j]->sortingOrder(); --j)
      std::swap(ordered_[j - 1], ordered_[j]);

  drawList_.clear();
  for (Canvas* c : ordered_) {
    c->ApplyScreen(screen_);
    Collect(c->transform(), c, 1, true, false, false, {});
  }
}

void UiSystem::Collect(Transform* t, const Canvas* canvas, float alpha, bool blocks, bool greyed, bool clipped,
                       Rect clip) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  if (auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha *= group->alpha();
    blocks = blocks && group->blocksRaycasts();
  }
  // A button switched off by its own flag (or only drawn so) looks disabled, picture and label alike. A canvas
  // group that stops taps (a window while it animates) changes nothing of the look.
  if (auto* button = go->GetComponent<Button>();
      button && button->enabled() && (!button->interactable() || button->looksDisabled()) && !greyed) {
    alpha *= Button::kDisabledAlpha;
    greyed = true;
  }
  auto* rt = dynamic_cast<RectTransform*>(t);
  if (rt)
    if (auto* mask = go->GetComponent<RectMask2D>(); mask && mask->enabled()) {
      Rect r = rt->worldRect();
      clip = clipped ? Rect::Intersect(clip, r) : r;
      clipped = true;
    }
  if (rt) {
    scratch_.clear();
    go->GetComponents(scratch_);
    for (Graphic* g : scratch_)
      if (g->enabled()) drawList_.push_back({g, canvas, alpha, blocks, greyed, clipped, clip});
  }
  for (Transform* child : t->children()) Collect(child, canvas, alpha, blocks, greyed, clipped, clip);
}

const UiDrawItem* UiSystem::Raycast(Vector2 p) {
  Refresh();
  return RaycastAsLaidOut(p);
}

const UiDrawItem* UiSystem::RaycastAsLaidOut(Vector2 p) const {
  for (auto it = drawList_.rbegin(); it != drawList_.rend(); ++it) {
    if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
    if (it->clipped && !it->clip.Contains(p)) continue;
    RectTransform* rt = it->graphic->rectTransform();
    if (rt && rt->ContainsWorldPoint(p)) return &*it;
  }
  return nullptr;
}

Button* UiSystem::ButtonAt(Vector2 p) {
  Refresh();
  return ButtonAtAsLaidOut(p);
}

Button* UiSystem::ButtonAtAsLaidOut(Vector2 p) const {
  const UiDrawItem* hit = RaycastAsLaidOut(p);
  return hit ? hit->graphic->gameObject()->GetComponentInParent<Button>() : nullptr;
}

ScrollRect* UiSystem::ScrollRectAt(Vector2 p) {
  const UiDrawItem* hit = Raycast(p);
  return hit ? hit->graphic->gameObject()->GetComponentInParent<ScrollRect>() : nullptr;
}

}  // namespace dg
