// Window backend selection in a build with the SDL2/OpenGL backend.
#include "app/WindowBackend.h"

#include "render/Backend.h"

std::optional<std::string> WindowProblem() { return dg::render::Backend::DisplayProblem(); }

std::unique_ptr<dg::Backend> MakeWindowBackend() { return std::make_unique<dg::render::Backend>(); }
