// The casual and naive players' choice of basket on boards written by hand: nobody taps with
// every slot taken, casual takes a road colour whenever one is free, naive any free basket.
#include "app/autoplay/PlayerPolicy.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

BoardGlance Board(int freeSlots, std::vector<int> roadColors, std::vector<int> baskets) {
  BoardGlance b;
  b.freeSlots = freeSlots;
  for (int c : roadColors) b.onRoad[static_cast<size_t>(c)] = true;
  b.freeBasketColors = std::move(baskets);
  return b;
}

// The colours a policy taps over many draws of one seed.
std::set<int> Tapped(PlayerPolicy policy, const BoardGlance& board) {
  std::mt19937 rng(7);
  std::set<int> colors;
  for (int i = 0; i < 200; ++i)
    if (auto k = ChooseBasket(policy, board, rng)) colors.insert(board.freeBasketColors[*k]);
  return colors;
}

TEST(PlayerPolicyTest, EachPolicyTapsTheColoursItsRuleAllows) {
  struct Case {
    const char* name;
    PlayerPolicy policy;
    BoardGlance board;
    std::set<int> tapped;
  };
  const Case cases[] = {
      {"naive, all slots full", PlayerPolicy::Naive, Board(0, {1}, {1, 2, 3}), {}},
      {"casual, all slots full", PlayerPolicy::Casual, Board(0, {1}, {1, 2, 3}), {}},
      {"naive, no free basket", PlayerPolicy::Naive, Board(3, {1}, {}), {}},
      {"naive takes any basket", PlayerPolicy::Naive, Board(1, {1}, {1, 2, 3}), {1, 2, 3}},
      {"casual takes the road's colours", PlayerPolicy::Casual, Board(2, {2, 5}, {1, 2, 3, 5, 2}), {2, 5}},
      {"casual without a road colour takes any", PlayerPolicy::Casual, Board(2, {7}, {1, 3}), {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tapped(c.policy, c.board), c.tapped);
  }
}

TEST(PlayerPolicyTest, OneSeedMakesTheSameChoices) {
  const BoardGlance board = Board(2, {1, 2}, {0, 1, 2, 3, 1, 2});
  for (PlayerPolicy policy : {PlayerPolicy::Casual, PlayerPolicy::Naive}) {
    std::mt19937 a(42), b(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(ChooseBasket(policy, board, a), ChooseBasket(policy, board, b));
  }
}

TEST(PlayerPolicyTest, NamesReadBackAndUnknownOnesAreRefused) {
  for (PlayerPolicy policy : {PlayerPolicy::Expert, PlayerPolicy::Casual, PlayerPolicy::Naive})
    EXPECT_EQ(PolicyNamed(PolicyName(policy)), policy);
  for (const char* bad : {"", "Expert", "monkey", "naive "}) EXPECT_FALSE(PolicyNamed(bad)) << bad;
}

}  // namespace
