// A vertical scroll view: dragging moves the content inside the viewport, the content keeps
// moving after release and slows down (inertia), the mouse wheel steps it, and it never leaves
// the viewport's bounds.
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace dg {


class ScrollRect : public Component {
  DG_COMPONENT(ScrollRect)
 public:
  // The moving child; it must be a direct child of the viewport.
  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  // The visible window; this object's own rectangle when unset.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }

  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  // Fraction of the speed kept after one second.
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r; }
  float velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  // 1 shows the top of the content, 0 the bottom. Content no taller than the viewport reads 1.
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float v);

  // Pointer drag in screen pixels, fed by the input system.
  void OnBeginDrag(Vector2 screenPos);
  void OnDrag(Vector2 screenPos);
  void OnEndDrag(Vector2 screenPos);
  void StopMovement() { velocity_ = 0; }
  // Mouse wheel notches, positive towards the top of the content.
  void OnScroll(float notches);
  // Viewport units one wheel notch moves.
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

  void OnCloned(const CloneMap& map) override;
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  // Content top and bottom in viewport space.
  bool ContentSpan(float& top, float& bottom, float& viewTop, float& viewBottom) const;
  // Moves the content by `dy` viewport units, then clamps it; returns the clamped part.
  float MoveContent(float dy);
  float PixelsToViewport(float pixels) const;

  Weak<RectTransform> content_;
  Weak<RectTransform> viewport_;
  std::string contentPath_;
  std::string viewportPath_;
  float scrollSensitivity_ = 160;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float velocity_ = 0;  // viewport units per second
  bool dragging_ = false;
  Vector2 lastPointer_{};
  double lastDragTime_ = 0;
};

}  // namespace dg
