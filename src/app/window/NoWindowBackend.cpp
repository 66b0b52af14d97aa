// Window backend selection in a build without one: only headless runs.
#include "app/WindowBackend.h"

std::optional<std::string> WindowProblem() { return "this build has no window backend"; }

std::unique_ptr<dg::Backend> MakeWindowBackend() { return nullptr; }
