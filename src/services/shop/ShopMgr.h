// Spends coins on the items of the shop table: the balance is checked first, and the coins
// and the item change in one store transaction.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/tables/RefShop.h"

enum class BuyResult { Bought, ShortOfCoins, ItemFull, Unknown };

class ShopMgr : public Singleton<ShopMgr> {
 public:
  static constexpr const char* kShortTip = "Not enough coins!";
  static constexpr const char* kFullTip = "You cannot carry more of it!";

  // Buys one row of the shop table. Short of coins (logged "Shop: <item> costs <price> coins, the
  // balance is <gold>"), or an item already at its limit, shows a tip and changes nothing; a bought item logs "Shop: bought <count> <item> for <price> coins".
  BuyResult Buy(const RefShop& row);
  BuyResult Buy(RewardType item);
  // Whether the balance pays for `item`'s row.
  static bool CanAfford(RewardType item);

 private:
  friend class Singleton<ShopMgr>;
  ShopMgr() = default;
};
