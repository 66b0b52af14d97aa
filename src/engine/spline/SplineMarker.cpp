// Markers: finding their curve and moving along it.
#include "engine/spline/SplineMarker.h"

#include <nlohmann/json.hpp>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace dg {

// Places an object on a curve that curve() finds on demand and keeps in curve_. Start converts the
// start fraction to a distance, and SetDistance clamps it and writes the transform's position and
// rotation. A copy keeps the binding, path and start fraction, but its distance begins at zero.
SplineMarker::SplineMarker(const SplineMarker& o)
    : Component(o), curve_(o.curve_), curvePath_(o.curvePath_), startFraction_(o.startFraction_) {}

SplineCurve* SplineMarker::curve() const {
  if (SplineCurve* c = curve_.Get()) return c;
  Transform* self = transform();
  if (!self) return nullptr;
  SplineCurve* found = nullptr;
  if (!curvePath_.empty()) {
    Transform* base = self->parent() ? self->parent() : self;
    if (Transform* t = base->Find(curvePath_)) found = t->gameObject()->GetComponent<SplineCurve>();
  } else {
    // The nearest level wins: an object is checked before its children, and both before its
    // parent.
    for (Transform* a = self; a && !found; a = a->parent()) {
      found = a->gameObject()->GetComponent<SplineCurve>();
      for (Transform* child : a->children()) {
        if (found) break;
        found = child->gameObject()->GetComponent<SplineCurve>();
      }
    }
  }
  // A failed search stores null, so the next call searches again.
  curve_ = found;
  return found;
}

void SplineMarker::Bind(SplineCurve* c) { curve_ = c; }

void SplineMarker::SetStartFraction(float f) { startFraction_ = Mathf::Clamp01(f); }

float SplineMarker::StartDistance() const {
  SplineCurve* c = curve();
  return c ? c->DistanceAtFraction(startFraction_) : 0.0f;
}

void SplineMarker::SetDistance(float d) {
  SplineCurve* c = curve();
  if (!c) return;
  distance_ = Mathf::Clamp(d, 0.0f, c->Length());
  Vector3 p;
  Quaternion q;
  c->SampleAtDistance(distance_, p, q);
  transform()->SetPosition(p);
  transform()->SetRotation(q);
}

void SplineMarker::Start() {
  if (curve()) SetDistance(StartDistance());
}

void SplineMarker::ReadProperties(const nlohmann::json& j) {
  if (auto it = j.find("startFraction"); it != j.end()) SetStartFraction(it->get<float>());
  // The path matters only while curve_ is empty; an existing binding stays in effect.
  if (auto it = j.find("curve"); it != j.end()) curvePath_ = it->get<std::string>();
}

}  // namespace dg
