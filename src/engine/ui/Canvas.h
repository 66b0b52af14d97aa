// A UI root drawn over the scene in screen space. It scales its tree from a reference
// resolution to the screen, matching width or height by a factor (0 width, 1 height).
#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace dg {

class RectTransform;

class Canvas : public Component {
  DG_COMPONENT(Canvas)
 public:
  static constexpr Vector2 kDefaultReference{1080, 1920};

  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 r);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m);
  // Canvases draw in ascending order; later ones cover earlier ones and get input first. A
  // canvas inside another canvas draws as part of its parent's tree, in child order.
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order);

  // Screen pixels per canvas unit for a screen of that size.
  float ScaleFactorFor(Vector2 screen) const;
  float scaleFactor() const { return scaleFactor_; }
  // The canvas's own size in canvas units (screen size divided by the scale factor).
  Vector2 size() const { return size_; }
  RectTransform* rectTransform() const;

  // Places the canvas over a screen of that size (origin bottom-left, pixels) and keeps the
  // anchored positions of its tree. Called by the UI system whenever layout may have changed.
  void ApplyScreen(Vector2 screen);

  void ReadProperties(const nlohmann::json& j) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 referenceResolution_ = kDefaultReference;
  float match_ = 0;
  int sortingOrder_ = 0;
  float scaleFactor_ = 1;
  Vector2 size_{};
};

}  // namespace dg
