// The sound backend of a build without one: every run is silent.
#include "app/AudioOutput.h"

std::unique_ptr<dg::AudioBackend> MakeSoundBackend(std::string& error) {
  error = "this build has no sound backend";
  return nullptr;
}
