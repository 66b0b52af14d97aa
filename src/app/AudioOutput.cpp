#include "app/AudioOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace AudioOutput {

void Install(bool wanted, AudioFactory make) {
  auto& audio = dg::Engine::Current().Service<dg::AudioSystem>();
  if (!wanted || !make) {
    audio.SetBackend(nullptr);
    return;
  }
  std::string error;
  auto backend = make(error);
  if (!backend) {
    dg::Log::Message("Sound is off: " + error);
    audio.SetBackend(nullptr);
    return;
  }
  audio.SetBackend(std::move(backend));
}

}  // namespace AudioOutput
