// Asks the X server for the current GLX drawable's size. Kept apart: the X headers' macros
// (None, Bool, Status) must not meet the engine's names.
#include "render/ServerDrawable.h"

#include <SDL.h>
#include <epoxy/glx.h>

#include <cstring>

namespace dg::render {

std::optional<PixelSize> ServerDrawableSize() {
  // SDL's X11 windows draw through GLX; other drivers (Wayland's EGL) have a compositor that
  // carries out fullscreen switches, and SDL's own size is right there.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return std::nullopt;
  // Through the GL library SDL loaded, so that nothing else is opened.
  using CurrentDisplay = Display* (*)();
  using CurrentDrawable = GLXDrawable (*)();
  using QueryDrawable = void (*)(Display*, GLXDrawable, int, unsigned int*);
  static auto currentDisplay = reinterpret_cast<CurrentDisplay>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
  static auto currentDrawable = reinterpret_cast<CurrentDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
  static auto queryDrawable = reinterpret_cast<QueryDrawable>(SDL_GL_GetProcAddress("glXQueryDrawable"));
  if (!currentDisplay || !currentDrawable || !queryDrawable) return std::nullopt;
  Display* display = currentDisplay();
  GLXDrawable drawable = currentDrawable();
  if (!display || !drawable) return std::nullopt;
  unsigned int w = 0, h = 0;
  queryDrawable(display, drawable, GLX_WIDTH, &w);
  queryDrawable(display, drawable, GLX_HEIGHT, &h);
  if (w == 0 || h == 0) return std::nullopt;
  return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace dg::render
