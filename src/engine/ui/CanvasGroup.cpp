// Reading a group's alpha and input switches from a template.
#include "engine/ui/CanvasGroup.h"

#include "engine/io/JsonValues.h"
#include "engine/math/Mathf.h"

namespace dg {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

void CanvasGroup::ReadProperties(const nlohmann::json& j) {
  JsonValues::Read(j, "alpha", alpha_);
  JsonValues::Read(j, "interactable", interactable_);
  JsonValues::Read(j, "blocksRaycasts", blocksRaycasts_);
}

}  // namespace dg
