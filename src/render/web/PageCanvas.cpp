// Page size through emscripten's HTML5 events; SDL turns a window size into canvas pixels at
// the device's pixel ratio (the window is high-DPI) and reports the change as a window event.
#include "render/web/PageCanvas.h"

#include <SDL.h>
#include <emscripten/html5.h>

namespace dg::render::PageCanvas {

namespace {
void FitWindow() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  if (!window) return;
  const int w = EM_ASM_INT({ return window.innerWidth; });
  const int h = EM_ASM_INT({ return window.innerHeight; });
  if (w > 0 && h > 0) SDL_SetWindowSize(window, w, h);
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
  FitWindow();
  return EM_FALSE;
}
}  // namespace

void FollowPage() {
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
  FitWindow();
}

}  // namespace dg::render::PageCanvas
