#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/JsonRead.h"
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

void Button::ReadProperties(const nlohmann::json& j) { JsonRead::Read(j, "interactable", interactable_); }

}  // namespace dg
