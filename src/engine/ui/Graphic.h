// Base of the visible UI elements: a colour and whether the element catches the pointer.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace dg {

class RectTransform;
class UiRenderList;
struct UiDrawItem;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // Only raycast targets count for hit testing and "over UI".
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform* rectTransform() const;
  // Adds what this element draws to the frame's UI list; a plain graphic draws nothing
  // (it can still catch the pointer).
  virtual void AppendRecords(const UiDrawItem& item, UiRenderList& list) const;

  void ReadProperties(const nlohmann::json& j) override;

 protected:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
};

}  // namespace dg
