// The play-order ramp: where it ends, how a level is weighed against its neighbours, and that
// only first visits count as spikes.
#include "PlayOrderRamp.h"

#include <gtest/gtest.h>

namespace {

std::function<int(int)> Sequence(std::vector<int> maps) {
  return [maps](int index) { return index < static_cast<int>(maps.size()) ? maps[static_cast<size_t>(index)] : -1; };
}

TEST(PlayOrderRampTest, EndsWhereTheLastMapIsFirstMet) {
  // Map 1 comes back at index 3; the last of the four maps is first met at index 4.
  const auto ramp = PlayOrderRamp::Build(Sequence({0, 1, 2, 1, 3, 0, 2}), {10, 20, 30, 40});
  ASSERT_EQ(ramp.levels.size(), 5u);
  EXPECT_FALSE(ramp.levels[3].firstVisit);
  EXPECT_EQ(ramp.levels[4].mapId, 3);
  // A map id the ball list does not know ends the ramp early.
  EXPECT_EQ(PlayOrderRamp::Build(Sequence({0, 1, 7, 2}), {10, 20, 30}).levels.size(), 2u);
}

TEST(PlayOrderRampTest, NeighboursAreTheNearestSixWithinTheRamp) {
  const auto ramp = PlayOrderRamp::Build(Sequence({0, 1, 2, 3, 4, 5, 6, 7}), {10, 20, 30, 40, 50, 60, 70, 80});
  // Index 0 has three neighbours to its right: 20, 30, 40.
  EXPECT_EQ(ramp.levels[0].neighbourMedian, 30);
  // Index 4: 20, 30, 40 and 60, 70, 80; the median of an even count is the mean of the middle two.
  EXPECT_EQ(ramp.levels[4].neighbourMedian, 50);
  EXPECT_DOUBLE_EQ(ramp.levels[4].ratio, 1.0);
}

TEST(PlayOrderRampTest, OnlyHeavyFirstVisitsAreSpikes) {
  // Map 2 at 190 balls among ~110 is a spike where it is first met (index 2) and not where it
  // comes back (index 6); map 1 at 160 stays within the limit.
  const std::vector<int> balls{100, 160, 190, 110, 105, 115, 120};
  const auto ramp = PlayOrderRamp::Build(Sequence({0, 3, 2, 4, 5, 1, 2, 6}), balls);
  const auto spikes = ramp.Spikes();
  ASSERT_EQ(spikes.size(), 1u);
  EXPECT_EQ(spikes[0]->index, 2);
  EXPECT_EQ(spikes[0]->mapId, 2);
  EXPECT_GT(spikes[0]->ratio, PlayOrderRamp::kMaxFirstVisitRatio);
  EXPECT_FALSE(ramp.levels[6].firstVisit);
  EXPECT_GT(ramp.levels[6].ratio, PlayOrderRamp::kMaxFirstVisitRatio);
}

TEST(PlayOrderRampTest, AVisitOnItsOwnMapIsWeighedByThatMapAndRunsTheRampOn) {
  // Map 1 comes back at index 3 on a map of 400 balls, and at index 6, past the last first
  // meeting, on one of 45: the ramp goes on to 6 and weighs both by their own maps.
  const std::vector<int> balls{100, 110, 120, 130};
  const auto ramp = PlayOrderRamp::Build(Sequence({0, 1, 2, 1, 3, 0, 1, 2}), balls, {{3, 400}, {6, 45}});
  ASSERT_EQ(ramp.levels.size(), 7u);
  EXPECT_TRUE(ramp.levels[3].ownMap);
  EXPECT_EQ(ramp.levels[3].balls, 400);
  EXPECT_FALSE(ramp.levels[5].ownMap);
  EXPECT_EQ(ramp.levels[5].balls, 100);
  EXPECT_EQ(ramp.levels[6].balls, 45);
  // A heavy visit on its own map is new to the player: a spike like a first meeting.
  const auto spikes = ramp.Spikes();
  ASSERT_EQ(spikes.size(), 1u);
  EXPECT_EQ(spikes[0]->index, 3);
}

}  // namespace
