// Chooses the sound backend for a run: SDL_mixer when the game has a window and an audio
// device opens, the silent backend otherwise (headless runs, screenshots, no device).
#pragma once

namespace AudioOutput {
// Installs the backend into the current engine; a missing device is logged and the game goes on.
void Install(bool windowed);
}  // namespace AudioOutput
