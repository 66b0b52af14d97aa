// Chooses the sound backend for a run: the build's real one (SDL_mixer) when sound is wanted
// and a device opens, the silent backend otherwise (headless runs, screenshots, no device).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

// Opens the build's sound backend; null, with the reason in `error`, when it cannot.
using AudioFactory = std::unique_ptr<dg::AudioBackend> (*)(std::string& error);

// The sound backend of this build (app/audio/), opened on the default device.
std::unique_ptr<dg::AudioBackend> MakeSoundBackend(std::string& error);

namespace AudioOutput {
// Installs the backend into the current engine; a missing device is logged and the game goes on.
void Install(bool wanted, AudioFactory make);
}  // namespace AudioOutput
