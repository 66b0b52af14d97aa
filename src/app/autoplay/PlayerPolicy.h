// The player models of the autoplay and the simple ones' choice of basket, kept apart from the
// scene so that a rule can be checked on a board written by hand.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

enum class PlayerPolicy {
  Expert,  // the fair bot that reads the road and the turrets
  Casual,  // a free basket whose colour is on the road, when there is one
  Naive,   // any free basket
};

// "expert", "casual" or "naive"; none for anything else.
std::optional<PlayerPolicy> PolicyNamed(std::string_view name);
std::string_view PolicyName(PlayerPolicy policy);

// What a simple player takes in at a glance.
struct BoardGlance {
  static constexpr int kColors = 8;
  int freeSlots = 0;
  std::array<bool, kColors> onRoad{};  // a ball of the colour shows on the road
  std::vector<int> freeBasketColors;   // the baskets free to leave, by colour
};

// The index into `freeBasketColors` the player taps, or none: nobody taps with every slot full
// or with no basket free. Casual draws among the road's colours first, naive among all.
std::optional<size_t> ChooseBasket(PlayerPolicy policy, const BoardGlance& board, std::mt19937& rng);
