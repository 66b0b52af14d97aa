#include "app/AudioOutput.h"

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

#ifdef DG_HAVE_MIXER
#include "render/audio/MixerAudioBackend.h"
#endif

namespace AudioOutput {

void Install(bool windowed) {
  auto& audio = dg::Engine::Current().Service<dg::AudioSystem>();
  if (!windowed) {
    audio.SetBackend(nullptr);
    return;
  }
#ifdef DG_HAVE_MIXER
  std::string error;
  if (auto mixer = dg::render::MixerAudioBackend::Open(error)) {
    dg::Log::Message("Sound: " + mixer->driver());
    audio.SetBackend(std::move(mixer));
    return;
  }
  dg::Log::Message("Sound is off: " + error);
#else
  dg::Log::Message("Sound is off: this build has no sound backend");
#endif
  audio.SetBackend(nullptr);
}

}  // namespace AudioOutput
