// Installs the run's sound backend, or the silent one.
#include "app/AudioOutput.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace AudioOutput {

void Install(bool wanted, AudioFactory make) {
  std::unique_ptr<dg::AudioBackend> backend;
  if (wanted && make) {
    std::string error;
    backend = make(error);
    if (!backend) dg::Log::Message("Sound is off: " + error);
  }
  // Null installs the silent backend.
  dg::Engine::Current().Service<dg::AudioSystem>().SetBackend(std::move(backend));
}

}  // namespace AudioOutput
