// The sound backend of a build with SDL_mixer.
#include "app/AudioOutput.h"
#include "engine/log/Log.h"
#include "render/audio/MixerAudioBackend.h"

std::unique_ptr<dg::AudioBackend> MakeSoundBackend(std::string& error) {
  auto mixer = dg::render::MixerAudioBackend::Open(error);
  if (mixer) dg::Log::Message("Sound: " + mixer->driver());
  return mixer;
}
