// Dims the screen around one control for a guide: four shade pieces frame a hole, so the
// control shows through untouched and stays the only thing a tap can reach.
#pragma once

#include "engine/math/Rect.h"

namespace dg {
class RectTransform;
}

namespace GuideCutout {

// `shade` covers the screen and has the children "top", "bottom", "left" and "right"; `hole`
// is the screen rectangle to leave open.
void Frame(dg::RectTransform* shade, const dg::Rect& hole);

}  // namespace GuideCutout
