// Reading a sound player's clip, loop and volume from a template.
#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

namespace dg {

void AudioSource::ReadProperties(const nlohmann::json& j) {
  if (auto it = j.find("clip"); it != j.end()) clip_ = it->get<std::string>();
  if (auto it = j.find("loop"); it != j.end()) loop_ = it->get<bool>();
  if (auto it = j.find("volume"); it != j.end()) volume_ = it->get<float>();
}

}  // namespace dg
