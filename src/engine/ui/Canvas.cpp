// Scaling a canvas to the screen between width and height, and placing its root in screen pixels.
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/io/JsonValues.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dg {

void Canvas::Awake() {
  // A canvas always has a rectangle; one made on a plain object gets it here.
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
  rectTransform()->SetCanvasRoot(true);
}

void Canvas::OnEnable() { Engine::Current().Service<UiSystem>().AddCanvas(this); }
void Canvas::OnDisable() { Engine::Current().Service<UiSystem>().RemoveCanvas(this); }

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::SetReferenceResolution(Vector2 r) { referenceResolution_ = {std::max(1.0f, r.x), std::max(1.0f, r.y)}; }

void Canvas::SetMatchWidthOrHeight(float m) { match_ = Mathf::Clamp01(m); }

void Canvas::SetSortingOrder(int order) { sortingOrder_ = order; }

float Canvas::ScaleFactorFor(Vector2 screen) const {
  if (screen.x <= 0 || screen.y <= 0) return 1;
  // Interpolating in log space keeps the result symmetric: doubling the width and halving
  // the height at match 0.5 leaves the scale unchanged.
  float logW = std::log2(screen.x / referenceResolution_.x);
  float logH = std::log2(screen.y / referenceResolution_.y);
  return std::exp2(Mathf::LerpUnclamped(logW, logH, match_));
}

void Canvas::ApplyScreen(Vector2 screen) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  scaleFactor_ = ScaleFactorFor(screen);
  size_ = screen / scaleFactor_;
  rt->SetCanvasRoot(true);
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size_);
  // World space of a canvas tree is screen pixels, whatever the canvas object hangs under.
  // Setters are compared first so that an unchanged screen leaves world caches valid.
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  Vector3 scale{scaleFactor_ / (parentScale.x != 0 ? parentScale.x : 1),
                scaleFactor_ / (parentScale.y != 0 ? parentScale.y : 1), 1};
  if (!(rt->localScale() == scale)) rt->SetLocalScale(scale);
  if (Quaternion::Dot(rt->rotation(), Quaternion::identity()) < 0.999999f) rt->SetRotation(Quaternion::identity());
  Vector3 pos{screen.x * 0.5f, screen.y * 0.5f, 0};
  if ((rt->position() - pos).sqrMagnitude() > 1e-6f) rt->SetPosition(pos);
  rt->Relayout();
}

void Canvas::ReadProperties(const nlohmann::json& j) {
  JsonValues::Read(j, "referenceResolution", referenceResolution_);
  JsonValues::Read(j, "matchWidthOrHeight", match_);
  JsonValues::Read(j, "sortingOrder", sortingOrder_);
}

}  // namespace dg
