// In a browser the canvas is the drawable: SDL's own size is right, there is no X server to ask.
#include "render/ServerDrawable.h"

namespace dg::render {

std::optional<PixelSize> ServerDrawableSize() { return std::nullopt; }

}  // namespace dg::render
