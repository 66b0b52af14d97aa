// Rectangle layout: the anchor reference, size, and an anchored position kept as the parent moves.
#include "engine/ui/RectTransform.h"

#include "engine/io/JsonValues.h"

namespace dg {

// Falls back to a default Rect for a canvas root, and when the parent is missing or is not a
// RectTransform.
Rect RectTransform::ParentRect() const {
  if (canvasRoot_) return {};
  auto* p = dynamic_cast<RectTransform*>(parent());
  return p ? p->rect() : Rect{};
}

// The pivot picks a point between the two anchors, which is then mapped into the parent's
// rectangle. With anchors 0 to 1, pivot 0.25 and a parent spanning x -200 to 200, the reference x
// is -200 + 400 * 0.25 = -100.
Vector2 RectTransform::AnchorReference() const {
  Rect pr = ParentRect();
  Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

void RectTransform::SyncReference() const {
  Vector2 now = AnchorReference();
  // A waiting prefab position is an offset from the reference, so it replaces x and y outright
  // instead of shifting them.
  if (pendingAnchored_) {
    pendingAnchored_ = false;
    Vector3 lp = localPosition();
    const_cast<RectTransform*>(this)->SetLocalPosition({now.x + pendingPosition_.x, now.y + pendingPosition_.y, lp.z});
  } else if (hasReference_ && !(now == lastReference_)) {
    Vector3 lp = localPosition();
    // Layout state is derived; shifting it from a const reader keeps every reader consistent.
    const_cast<RectTransform*>(this)->SetLocalPosition(
        {lp.x + now.x - lastReference_.x, lp.y + now.y - lastReference_.y, lp.z});
  }
  // The first call without a waiting position only records the reference and leaves the local
  // position as it was.
  lastReference_ = now;
  hasReference_ = true;
}

Rect RectTransform::rect() const {
  Rect pr = ParentRect();
  // With a parent 400 wide, anchors 0 to 1 and a size delta of -20, the width is 380; a pivot of
  // 0.5 then starts the rectangle at -190.
  float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector2 RectTransform::anchoredPosition() const {
  SyncReference();
  return localPosition().xy() - lastReference_;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
  // An explicit position supersedes one still waiting from a prefab.
  pendingAnchored_ = false;
  SyncReference();
  SetLocalPosition({lastReference_.x + p.x, lastReference_.y + p.y, localPosition().z});
}

void RectTransform::SetAnchorMin(Vector2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  // Read before the anchors change, because it is measured from the old reference; it is then
  // restored against the new one.
  Vector2 ap = anchoredPosition();
  anchorMin_ = min;
  anchorMax_ = max;
  SetAnchoredPosition(ap);
  RelayoutChildren();
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  Vector2 ap = anchoredPosition();
  pivot_ = v;
  SetAnchoredPosition(ap);
  RelayoutChildren();
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  sizeDelta_ = v;
  // The size plays no part in this object's own anchor reference, only in those of its children.
  RelayoutChildren();
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  out[0] = TransformPoint({r.xMin(), r.yMin(), 0});
  out[1] = TransformPoint({r.xMin(), r.yMax(), 0});
  out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
  out[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

bool RectTransform::ContainsWorldPoint(Vector2 p) const {
  Vector3 local = InverseTransformPoint({p.x, p.y, 0});
  return rect().Contains(local.xy());
}

Rect RectTransform::worldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  // All four corners are compared, since rotation or a negative scale can put any of them at an
  // extreme.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, c[i].x);
    x1 = std::max(x1, c[i].x);
    y0 = std::min(y0, c[i].y);
    y1 = std::max(y1, c[i].y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::Relayout() {
  SyncReference();
  RelayoutChildren();
}

// A child that is not a RectTransform ends the recursion, so rectangles below it are not visited.
void RectTransform::RelayoutChildren() {
  for (Transform* child : children())
    if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Relayout();
}

void RectTransform::ReadProperties(const nlohmann::json& j) {
  Transform::ReadProperties(j);
  // Written straight to the fields, because the setters would sync and record a reference before
  // the real parent is known.
  JsonValues::Read(j, "anchorMin", anchorMin_);
  JsonValues::Read(j, "anchorMax", anchorMax_);
  JsonValues::Read(j, "pivot", pivot_);
  JsonValues::Read(j, "sizeDelta", sizeDelta_);
  if (j.contains("anchoredPosition")) {
    // The parent is not known yet (and a prefab may set the pose after this): the first
    // layout places it against the real parent's anchor reference.
    pendingPosition_ = JsonValues::ToVector2(j["anchoredPosition"]);
    pendingAnchored_ = true;
  }
}

}  // namespace dg
