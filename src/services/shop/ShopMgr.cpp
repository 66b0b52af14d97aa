// The purchase: refusal checks first, then coins and item under one transaction.
#include "services/shop/ShopMgr.h"

#include <climits>
#include <string>

#include "engine/log/Log.h"
#include "framework/persistence/LocalSave.h"
#include "framework/window/TbMsgTipWindow.h"
#include "progression/level/LevelMgr.h"
#include "progression/props/RewardProp.h"
#include "services/ads/MyAdManager.h"
#include "services/currency/CurrencyMgr.h"

namespace {
// Whether `count` more of `item` still fits its counter, so that coins never buy nothing.
bool Fits(RewardType item, int count) {
  if (item == RewardType::ADTicket) return MyAdManager::ADTicketCount() <= INT_MAX - count;
  LevelInfo* info = LevelMgr::Instance().levelInfo.get();
  return info && info->GetPropUseCount(PropOfReward(item)) + count <= LevelInfo::kMaxPropCount;
}
}  // namespace

BuyResult ShopMgr::Buy(const RefShop& row) {
  if (CurrencyMgr::Instance().Gold() < row.Price) {
    dg::Log::Message("Shop: " + std::string(EnumName(row.Item)) + " costs " + std::to_string(row.Price) +
                     " coins, the balance is " + CurrencyMgr::FormatGold(CurrencyMgr::Instance().Gold()));
    TbMsgTipWindow::ShowTip(false, kShortTip);
    return BuyResult::ShortOfCoins;
  }
  if (!Fits(row.Item, row.Count)) {
    TbMsgTipWindow::ShowTip(false, kFullTip);
    return BuyResult::ItemFull;
  }
  {
    // A flush asked for by a listener of either change (or a crash hook) must not write
    // the coins without the item.
    LocalSave::Transaction transaction;
    CurrencyMgr::Instance().MinusCoin(row.Price);
    if (row.Item == RewardType::ADTicket) MyAdManager::AddADTicketCount(row.Count);
    else LevelMgr::Instance().AddPropUseCount(PropOfReward(row.Item), row.Count);
  }
  dg::Log::Message("Shop: bought " + std::to_string(row.Count) + " " + std::string(EnumName(row.Item)) + " for " +
                   std::to_string(row.Price) + " coins");
  return BuyResult::Bought;
}

BuyResult ShopMgr::Buy(RewardType item) {
  const RefShop* row = RefShop::ForItem(item);
  if (!row) {
    dg::Log::Error("Shop: no row sells " + std::string(EnumName(item)));
    return BuyResult::Unknown;
  }
  return Buy(*row);
}

bool ShopMgr::CanAfford(RewardType item) {
  const RefShop* row = RefShop::ForItem(item);
  return row && CurrencyMgr::Instance().Gold() >= row->Price;
}
