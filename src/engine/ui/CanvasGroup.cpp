#include "engine/ui/CanvasGroup.h"

#include "engine/math/Mathf.h"
#include "engine/ui/JsonRead.h"

namespace dg {

void CanvasGroup::SetAlpha(float a) { alpha_ = Mathf::Clamp01(a); }

void CanvasGroup::ReadProperties(const nlohmann::json& j) {
  JsonRead::Read(j, "alpha", alpha_);
  JsonRead::Read(j, "interactable", interactable_);
  JsonRead::Read(j, "blocksRaycasts", blocksRaycasts_);
}

}  // namespace dg
