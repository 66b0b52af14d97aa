// Clicks through a listener snapshot, the pressed look, and groups that switch input off.
#include "engine/ui/Button.h"

#include "engine/io/JsonValues.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace dg {

bool Button::IsInteractable() const {
  if (!interactable_) return false;
  for (const GameObject* g = gameObject(); g; g = g->parentObject())
    if (auto* group = g->GetComponent<CanvasGroup>(); group && !group->interactable()) return false;
  return true;
}

bool Button::Click() {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  if (auto& observer = Engine::Current().Service<UiSystem>().onClick) observer(*this);
  // A listener may add or remove listeners (or close the window): run a snapshot.
  auto snapshot = listeners_;
  for (auto& l : snapshot)
    if (l) l();
  return true;
}

void Button::SetPressed(bool pressed) {
  if (pressed == pressed_) return;
  if (pressed && !IsInteractable()) return;
  pressed_ = pressed;
  constexpr float kDrop = 4, kShade = 0.82f;
  Transform* t = transform();
  t->SetLocalPosition(t->localPosition() + Vector3{0, pressed ? -kDrop : kDrop, 0});
  if (auto* image = GetComponent<Image>()) {
    if (pressed) {
      restColor_ = image->color();
      image->SetColor({restColor_.r * kShade, restColor_.g * kShade, restColor_.b * kShade, restColor_.a});
    } else {
      image->SetColor(restColor_);
    }
  }
}

void Button::ReadProperties(const nlohmann::json& j) { JsonValues::Read(j, "interactable", interactable_); }

}  // namespace dg
