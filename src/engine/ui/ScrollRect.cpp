// Vertical scrolling: dragging within bounds, a smoothed throw speed, slowing down after release,
// wheel steps.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/io/JsonValues.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace dg {

RectTransform* ScrollRect::viewport() const {
  if (auto* v = viewport_.Get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

// Paths are looked up only for references not already set, so SetContent and SetViewport win over
// the prefab. The viewport comes first because the parent check below depends on it.
void ScrollRect::Start() {
  if (!viewport_ && !viewportPath_.empty()) {
    viewport_ = dynamic_cast<RectTransform*>(transform()->Find(viewportPath_));
    if (!viewport_) Log::Error("ScrollRect " + gameObject()->name() + ": no viewport at \"" + viewportPath_ + "\"");
  }
  if (!content_ && !contentPath_.empty()) {
    Transform* t = transform()->Find(contentPath_);
    content_ = dynamic_cast<RectTransform*>(t);
    if (!content_) Log::Error("ScrollRect " + gameObject()->name() + ": no content at \"" + contentPath_ + "\"");
  }
  if (content_ && content_->parent() != viewport())
    Log::Error("ScrollRect " + gameObject()->name() +
               ": the content is not a child of the viewport, so it cannot scroll");
}

// Content edges are scaled by the content's own y scale and offset by its position. At y 50, with
// height 300, pivot y 1 and scale 1, top is 50 and bottom is -250. On false the outputs are not
// set, so callers must return first.
bool ScrollRect::ContentSpan(float& top, float& bottom, float& viewTop, float& viewBottom) const {
  RectTransform* c = content_.Get();
  RectTransform* v = viewport();
  if (!c || !v || c->parent() != v) return false;
  Rect cr = c->rect();
  Vector3 lp = c->localPosition();
  float sy = c->localScale().y;
  top = lp.y + cr.yMax() * sy;
  bottom = lp.y + cr.yMin() * sy;
  Rect vr = v->rect();
  viewTop = vr.yMax();
  viewBottom = vr.yMin();
  return true;
}

// Applies the whole move, then corrects it. With a view from 100 to -100 and content from 120 to
// -280, a move of -50 puts the top at 70, so the fix is 30 and the content moves by -20. A result
// other than 0 tells LateUpdate that a bound was hit.
float ScrollRect::MoveContent(float dy) {
  RectTransform* c = content_.Get();
  float top, bottom, viewTop, viewBottom;
  if (!ContentSpan(top, bottom, viewTop, viewBottom)) return 0;
  float want = dy, fix = 0;
  top += want;
  bottom += want;
  // Tested first because content no taller than the view cannot satisfy both bounds; it is aligned
  // to the top instead.
  if (top - bottom <= viewTop - viewBottom) {
    fix = viewTop - top;
  } else if (top < viewTop) {
    fix = viewTop - top;
  } else if (bottom > viewBottom) {
    fix = viewBottom - bottom;
  }
  Vector3 lp = c->localPosition();
  c->SetLocalPosition({lp.x, lp.y + want + fix, lp.z});
  return fix;
}

float ScrollRect::PixelsToViewport(float pixels) const {
  RectTransform* v = viewport();
  float s = v ? v->lossyScale().y : 1;
  // A scale near zero would blow up the division, so the pixels pass through unconverted.
  return std::fabs(s) > 1e-6f ? pixels / s : pixels;
}

float ScrollRect::verticalNormalizedPosition() const {
  float top, bottom, viewTop, viewBottom;
  if (!ContentSpan(top, bottom, viewTop, viewBottom)) return 1;
  // Content 500 tall in a view of 200 has a range of 300; with its top 75 above the view's top the
  // position reads 1 - 75 / 300 = 0.75.
  float range = (top - bottom) - (viewTop - viewBottom);
  if (range <= 1e-4f) return 1;
  // At the top, the content's top sits on the viewport's top.
  return Mathf::Clamp01(1 - (top - viewTop) / range);
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
  float top, bottom, viewTop, viewBottom;
  if (!ContentSpan(top, bottom, viewTop, viewBottom)) return;
  float range = (top - bottom) - (viewTop - viewBottom);
  if (range <= 0) {
    MoveContent(0);  // short content: just keep it aligned to the top
    return;
  }
  // The inverse of verticalNormalizedPosition: 0.25 with a range of 300 puts the content's top 225
  // above the view's top.
  float wantTop = viewTop + (1 - Mathf::Clamp01(v)) * range;
  MoveContent(wantTop - top);
}

void ScrollRect::OnBeginDrag(Vector2 screenPos) {
  dragging_ = true;
  // Grabbing the content stops a throw still in progress, and the pointer and time stored here are
  // the base for the first OnDrag.
  velocity_ = 0;
  lastPointer_ = screenPos;
  lastDragTime_ = Time::unscaledTime();
}

void ScrollRect::OnDrag(Vector2 screenPos) {
  if (!dragging_) return;
  float dy = PixelsToViewport(screenPos.y - lastPointer_.y);
  lastPointer_ = screenPos;
  MoveContent(dy);
  double now = Time::unscaledTime();
  float dt = static_cast<float>(now - lastDragTime_);
  lastDragTime_ = now;
  // Samples too close in time still move the content but are kept out of the speed, where the tiny
  // divisor would inflate them.
  if (dt > 1e-5f) {
    // Smoothed so that one jittery sample does not decide the throw.
    float instant = dy / dt;
    // The weight grows with the time between samples: 0.02 s blends in 0.2 of the new speed, and
    // 0.1 s or more replaces the old one.
    velocity_ = Mathf::LerpUnclamped(velocity_, instant, std::min(1.0f, dt * 10));
  }
}

void ScrollRect::OnEndDrag(Vector2 screenPos) {
  // The last sample also counts the time the pointer was held still: a release 0.1 s after the
  // last movement brings the speed to 0, so nothing is thrown.
  OnDrag(screenPos);
  dragging_ = false;
  if (!inertia_) velocity_ = 0;
}

void ScrollRect::OnScroll(float notches) {
  if (dragging_) return;
  velocity_ = 0;
  // The sign flips because showing the top means moving the content down: one positive notch at
  // the default sensitivity asks for -160.
  MoveContent(-notches * scrollSensitivity_);
}

void ScrollRect::LateUpdate() {
  if (dragging_ || velocity_ == 0) return;
  float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  float fix = MoveContent(velocity_ * dt);
  // Raising the rate to the elapsed time makes the speed decay alike at any frame rate; at 0.135,
  // about 0.37 of it is left after half a second.
  velocity_ *= std::pow(decelerationRate_, dt);
  // Hitting a bound or crawling ends the throw.
  if (fix != 0 || std::fabs(velocity_) < 1) velocity_ = 0;
}

void ScrollRect::OnCloned(const CloneMap& map) {
  content_ = map.Remap(content_.Get());
  viewport_ = map.Remap(viewport_.Get());
}

void ScrollRect::ReadProperties(const nlohmann::json& j) {
  // Only the paths are stored here; Start resolves them against the hierarchy.
  JsonValues::Read(j, "content", contentPath_);
  JsonValues::Read(j, "viewport", viewportPath_);
  JsonValues::Read(j, "scrollSensitivity", scrollSensitivity_);
  JsonValues::Read(j, "inertia", inertia_);
  JsonValues::Read(j, "decelerationRate", decelerationRate_);
}

}  // namespace dg
