// One item of the shop: what a purchase gives and its price in coins.
#pragma once

#include <map>
#include <string>

#include "framework/tables/RefBase.h"
#include "framework/tables/RewardType.h"

class RefShop : public RefBase {
 public:
  static constexpr const char* ClassName = "RefShop";
  static inline std::map<int, RefShop> cacheMap;

  int ShopID = 0;  // also the order of the shop's rows
  RewardType Item = RewardType::Coin;
  int Count = 0;
  int Price = 0;

  std::string GetFirstKeyName() const override { return "ShopID"; }
  // "Item" names a prop or ADTicket (any letter case); Count and Price are whole numbers
  // above 0. Any other row ends the table, its line named in the log.
  void LoadByLine(const std::map<std::string, std::string>& _value, int _line) override;
  // The record with that id, or null with the error "error RefShop key:<id>".
  static const RefShop* GetRef(int id);
  // The first row selling `item`, or null.
  static const RefShop* ForItem(RewardType item);
};
