// The description of the game's sounds (effects as a few voices, music as chords, patterns and
// melodies on a beat grid over named instruments) and its rendering to 16-bit PCM.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Voice.h"
#include "engine/audio/WavFile.h"

namespace soundgen {

class SoundBook {
 public:
  // Reads a description; throws std::invalid_argument naming the sound and field at fault.
  static SoundBook FromJson(const nlohmann::json& j);

  // Every sound, effects first, in the order described.
  std::vector<std::string> Names() const;
  bool IsMusic(const std::string& name) const;
  // Renders one sound: effects end with their last voice, music is one seamless loop.
  dg::PcmSound Render(const std::string& name) const;

 private:
  struct Sound {
    std::string name;
    bool music = false;
    double seconds = 0;  // loop length for music
    double peak = 0.8;
    std::vector<Voice> voices;
  };
  static Sound ReadEffect(const nlohmann::json& j, const std::map<std::string, Voice>& instruments);
  static Sound ReadMusic(const nlohmann::json& j, const std::map<std::string, Voice>& instruments);

  int rate_ = 22050;
  std::vector<Sound> sounds_;
};

}  // namespace soundgen
