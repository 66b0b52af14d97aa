// Clips the drawing and the pointer hits of everything below to this object's rectangle.
#pragma once

#include "engine/scene/Component.h"

namespace dg {

class RectMask2D : public Component {
  DG_COMPONENT(RectMask2D)
};

}  // namespace dg
