// Resampling a clip to the device's rate and channel layout.
#include "render/audio/DevicePcm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dg::render::DevicePcm {

// Walks the output frames at the device's rate and blends the two source frames around each
// position into interleaved left and right samples. An empty clip, or a rate of zero or less,
// leaves `out` empty.
void Convert(const PcmSound& sound, int deviceRate, std::vector<uint8_t>& out) {
  out.clear();
  const size_t channels = static_cast<size_t>(std::max(1, sound.channels));
  const size_t frames = sound.samples.size() / channels;
  if (frames == 0 || sound.sampleRate <= 0 || deviceRate <= 0) return;
  const double step = static_cast<double>(sound.sampleRate) / deviceRate;
  // From 22050 to 44100 the step is 0.5, so 100 frames become 200; the floor of one keeps a very
  // short clip audible to the caller's empty test.
  const size_t outFrames = std::max<size_t>(1, static_cast<size_t>(static_cast<double>(frames) / step));
  out.resize(outFrames * 2 * sizeof(int16_t));
  // A third channel and beyond are dropped: the game's clips are mono or stereo.
  auto sample = [&](size_t frame, size_t side) {
    return static_cast<double>(sound.samples[frame * channels + std::min(side, channels - 1)]);
  };
  for (size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * step;
    const size_t j = std::min(static_cast<size_t>(at), frames - 1);
    // At position 99.5 of 100 frames j and k are both 99, so the end holds the last sample.
    const size_t k = std::min(j + 1, frames - 1);
    const double f = at - static_cast<double>(j);
    for (size_t side = 0; side < 2; ++side) {
      const double a = sample(j, side), b = sample(k, side);
      const auto v = static_cast<int16_t>(std::lround(a + (b - a) * f));
      std::memcpy(out.data() + (2 * i + side) * sizeof(int16_t), &v, sizeof v);
    }
  }
}

}  // namespace dg::render::DevicePcm
