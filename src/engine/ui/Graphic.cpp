#include "engine/ui/Graphic.h"

#include "engine/ui/JsonRead.h"
#include "engine/ui/RectTransform.h"

namespace dg {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Graphic::AppendRecords(const UiDrawItem&, UiRenderList&) const {}

void Graphic::ReadProperties(const nlohmann::json& j) {
  JsonRead::Read(j, "color", color_);
  JsonRead::Read(j, "raycastTarget", raycastTarget_);
}

}  // namespace dg
