// 16-bit PCM WAV: what the game's sound tool writes and what the silent backend checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dg {

struct PcmSound {
  int sampleRate = 22050;
  int channels = 1;
  std::vector<int16_t> samples;  // interleaved when there are several channels

  double seconds() const {
    return channels > 0 && sampleRate > 0 ? static_cast<double>(samples.size()) / channels / sampleRate : 0.0;
  }
};

namespace WavFile {
// The bytes of a canonical RIFF/WAVE file (fmt and data chunks, little-endian).
std::string Encode(const PcmSound& sound);
// Reads 8- or 16-bit PCM WAV (8-bit is widened); nullopt with the reason in `error` otherwise.
std::optional<PcmSound> Decode(std::string_view bytes, std::string& error);
// Reads a file and decodes it.
std::optional<PcmSound> Read(const std::string& file, std::string& error);
// Whether Read would succeed, without converting the samples (false with the reason).
bool Check(const std::string& file, std::string& error);
}  // namespace WavFile

}  // namespace dg
