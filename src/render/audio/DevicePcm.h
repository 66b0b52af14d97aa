// A decoded clip in the mixer's device format: 16-bit stereo at the device rate.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/WavFile.h"

namespace dg::render::DevicePcm {

// Linear resampling, mono doubled to both sides. SDL's own converter holds several times the
// clip while it filters, which made the music the largest allocation of a whole session.
void Convert(const PcmSound& sound, int deviceRate, std::vector<uint8_t>& out);

}  // namespace dg::render::DevicePcm
