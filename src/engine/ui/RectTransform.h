// A transform with a rectangle: anchors in the parent's rectangle, a pivot, a size and an
// anchored position. Layout results are plain numbers (rect, world corners).
#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

namespace dg {

class RectTransform : public Transform {
  DG_COMPONENT(RectTransform)
 public:
  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  // Changing the pivot keeps the anchored position (the rectangle moves around the pivot).
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);

  // The pivot's offset from the anchor reference point; backed by the local position, so
  // moving the transform (tweens) moves the anchored position too.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 p);

  // The rectangle in local space, relative to the pivot.
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Whether a world-space point (screen pixels for UI) falls inside the rectangle.
  bool ContainsWorldPoint(Vector2 p) const;
  // The world-space bounding box of the rectangle.
  Rect worldRect() const;

  // Keeps anchored positions when parent rectangles change size: moves this transform by the
  // shift of its anchor reference and recurses into the children.
  void Relayout();

  // The root of a canvas takes its size from the screen, not from a parent.
  void SetCanvasRoot(bool root) { canvasRoot_ = root; }

  void ReadProperties(const nlohmann::json& j) override;

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Moves the local position by the shift of the anchor reference since it was last seen.
  void SyncReference() const;
  void RelayoutChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 lastReference_{};
  mutable bool hasReference_ = false;
  // An anchored position read from a prefab, placed on the first layout under the real parent.
  mutable bool pendingAnchored_ = false;
  Vector2 pendingPosition_{};
  bool canvasRoot_ = false;
};

}  // namespace dg
