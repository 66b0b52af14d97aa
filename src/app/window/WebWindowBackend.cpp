// Window backend selection in a browser: the SDL2/WebGL 2 backend on the page's canvas.
#include "app/WindowBackend.h"

#include "render/Backend.h"

std::optional<std::string> WindowProblem() { return std::nullopt; }

std::unique_ptr<dg::Backend> MakeWindowBackend() {
  auto backend = std::make_unique<dg::render::Backend>();
  // A WebGL context antialiases or not for its whole life; the UI's crisp edges matter more.
  backend->RequestMultisamples(0);
  return backend;
}
