// The base's colour and raycast flag from templates; a plain graphic draws nothing.
#include "engine/ui/Graphic.h"

#include "engine/io/JsonValues.h"
#include "engine/ui/RectTransform.h"

namespace dg {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Graphic::AppendRecords(const UiDrawItem&, UiRenderList&) const {}

void Graphic::ReadProperties(const nlohmann::json& j) {
  JsonValues::Read(j, "color", color_);
  JsonValues::Read(j, "raycastTarget", raycastTarget_);
}

}  // namespace dg
