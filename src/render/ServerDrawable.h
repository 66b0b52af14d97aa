// The size of the window's GL drawable as the display server has it. Without a window manager
// a fullscreen switch is never carried out, yet SDL then reports the screen's size; the
// server's answer is the size frames are really drawn at.
#pragma once

#include <optional>

namespace dg::render {

struct PixelSize {
  int width = 0, height = 0;
};

// The current GLX drawable's size; nullopt when the current context is not GLX (Wayland, EGL)
// or the server does not say.
std::optional<PixelSize> ServerDrawableSize();

}  // namespace dg::render
