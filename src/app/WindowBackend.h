// The window backend of this build (the SDL2/OpenGL one, or none when built without it).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.h"

// Why no window can be opened here (no display, no window backend in this build), or nullopt.
std::optional<std::string> WindowProblem();
// A fresh window backend, not yet opened; null when this build has none.
std::unique_ptr<dg::Backend> MakeWindowBackend();
