// Reads a shop row and refuses items the shop cannot grant and prices that are not positive.
#include "framework/tables/RefShop.h"

#include <charconv>

#include "engine/log/Log.h"

namespace {
// Turns the cells of one shop row into a typed record and finds records by id or by item.
// LoadByLine runs the base load first and then checks each cell, and a bad item, count or price
// throws TableRowError. Both lookups return pointers into the shared cacheMap, so a result is
// usable only while its entry exists.
int PositiveInt(const std::string& text, const char* column) {
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot use, so without the end check "12a" would
  // pass as 12.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || v <= 0)
    throw TableRowError(std::string(column) + " \"" + text + "\" is not a whole number above 0");
  return v;
}

bool Sellable(RewardType type) {
  switch (type) {
    case RewardType::ADTicket:
    case RewardType::EliminateProp:
    case RewardType::ReducerProp:
    case RewardType::SortProp:
    case RewardType::AtkRangeProp: return true;
    default: return false;
  }
}
}  // namespace

void RefShop::LoadByLine(const std::map<std::string, std::string>& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  ShopID = GetInt("ShopID");
  const std::string item = GetString("Item");
  auto type = ParseRewardType(item);
  if (!type || !Sellable(*type)) throw TableRowError("Item \"" + item + "\" is not a prop or ADTicket");
  Item = *type;
  Count = PositiveInt(GetString("Count"), "Count");
  Price = PositiveInt(GetString("Price"), "Price");
}

const RefShop* RefShop::GetRef(int id) {
  auto it = cacheMap.find(id);
  if (it == cacheMap.end()) {
    dg::Log::Error("error RefShop key:" + std::to_string(id));
    return nullptr;
  }
  return &it->second;
}

// Walks the map in ascending key order, so of two rows with the same item the lower key wins.
const RefShop* RefShop::ForItem(RewardType item) {
  for (const auto& [id, ref] : cacheMap)
    if (ref.Item == item) return &ref;
  return nullptr;
}
