// Names of the player models and the casual and naive choice of basket.
#include "app/autoplay/PlayerPolicy.h"

namespace {
// Turns policy names into values and back, and picks a basket at random for the simple players.
// ChooseBasket first draws among baskets whose colour is on the road, if the policy asks for it,
// and otherwise among all free ones. Draws go through Draw, which needs n of at least 1 because n
// - 1 would wrap at 0; ChooseBasket checks for that before each call.
size_t Draw(size_t n, std::mt19937& rng) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); }
}  // namespace

std::optional<PlayerPolicy> PolicyNamed(std::string_view name) {
  for (PlayerPolicy p : {PlayerPolicy::Expert, PlayerPolicy::Casual, PlayerPolicy::Naive})
    if (PolicyName(p) == name) return p;
  return std::nullopt;
}

std::string_view PolicyName(PlayerPolicy policy) {
  switch (policy) {
    case PlayerPolicy::Expert: return "expert";
    case PlayerPolicy::Casual: return "casual";
    case PlayerPolicy::Naive: return "naive";
  }
  return "expert";
}

std::optional<size_t> ChooseBasket(PlayerPolicy policy, const BoardGlance& board, std::mt19937& rng) {
  const std::vector<int>& colors = board.freeBasketColors;
  if (board.freeSlots <= 0 || colors.empty()) return std::nullopt;
  if (policy == PlayerPolicy::Casual) {
    size_t wanted = 0;
    // Counts baskets, not colours: two red and one blue with both colours on the road give 3, so
    // red is twice as likely.
    for (int c : colors) wanted += c >= 0 && c < BoardGlance::kColors && board.onRoad[static_cast<size_t>(c)] ? 1u : 0u;
    if (wanted > 0) {
      size_t pick = Draw(wanted, rng);
      for (size_t i = 0; i < colors.size(); ++i) {
        const int c = colors[i];
        if (c < 0 || c >= BoardGlance::kColors || !board.onRoad[static_cast<size_t>(c)]) continue;
        // Counts down over the matching baskets only. With colours {2, 5, 2}, only 2 on the road
        // and pick 1, index 0 uses up the count and index 2 is returned.
        if (pick-- == 0) return i;
      }
    }
  }
  return Draw(colors.size(), rng);
}
