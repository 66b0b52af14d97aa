// A pose taken from a transform, in local or world space.
#include "framework/pool/PointData.h"

#include "engine/scene/Transform.h"

PointData::PointData(const dg::Transform& t, bool local)
    : pos(local ? t.localPosition() : t.position()),
      euler(local ? t.localEulerAngles() : t.eulerAngles()),
      scale(local ? t.localScale() : t.lossyScale()) {}
