// Clips reach the device as 16-bit stereo at its rate: mono on both sides, rates resampled
// linearly between neighbouring samples.
#include "render/audio/DevicePcm.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Converts clips of a few samples and compares the output exactly. Convert fills a byte vector,
// which Samples copies into 16-bit values, so no byte pointer is read as another type.
std::vector<int16_t> Samples(const std::vector<uint8_t>& bytes) {
  std::vector<int16_t> s(bytes.size() / sizeof(int16_t));
  std::memcpy(s.data(), bytes.data(), s.size() * sizeof(int16_t));
  return s;
}

TEST(DevicePcmTest, ResamplesToStereoAtTheDeviceRate) {
  struct Case {
    const char* what;
    dg::PcmSound sound;
    int deviceRate;
    std::vector<int16_t> expected;  // interleaved left, right
  };
  // In the first case 3 frames become 6: output frame 1 falls at 0.5, between 0 and 100, and gives
  // 50; frame 5 falls at 2.5, past the end, and repeats 200.
  const Case cases[] = {
      {"mono at half the rate",
       {22050, 1, {0, 100, 200}},
       44100,
       {0, 0, 50, 50, 100, 100, 150, 150, 200, 200, 200, 200}},
      {"stereo at the rate", {44100, 2, {1, -1, 2, -2}}, 44100, {1, -1, 2, -2}},
      {"mono at twice the rate", {88200, 1, {10, 20, 30, 40}}, 44100, {10, 10, 30, 30}},
  };
  std::vector<uint8_t> out;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dg::render::DevicePcm::Convert(c.sound, c.deviceRate, out);
    EXPECT_EQ(Samples(out), c.expected);
  }
}

TEST(DevicePcmTest, AnEmptyClipGivesNothing) {
  // Starts filled, so that an empty result shows the old bytes were dropped.
  std::vector<uint8_t> out(8);
  dg::render::DevicePcm::Convert({22050, 1, {}}, 44100, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
