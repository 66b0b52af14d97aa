// Coin balance with its store text and change message.
#include "services/currency/CurrencyMgr.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"

namespace {
// The whole text must be a finite number; strtod alone accepts trailing junk and "nan".
bool ParseGold(const std::string& text, double& out) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}
}  // namespace

void CurrencyMgr::Init() {
  const std::string text = LocalSave::GetString(GOLD, FormatGold(kDefaultGold));
  double value = 0;
  if (!ParseGold(text, value) || value < 0 || value > kMaxGold) {
    // A damaged save must not stop the game; the text is kept so nothing is lost.
    LocalSave::KeepCorrupt(GOLD, text, "coin balance");
    value = kDefaultGold;
  }
  m_gold = value;
}

std::string CurrencyMgr::FormatGold(double value) { return fmt::format("{:.0f}", std::round(value)); }

bool CurrencyMgr::SetGold(double value) {
  if (!std::isfinite(value) || value < 0 || value > kMaxGold) {
    dg::Log::Error(
        fmt::format("Gold change refused: {} is outside 0..{:.0f} (balance stays {})", value, kMaxGold, m_gold));
    return false;
  }
  const double old = m_gold;
  m_gold = value;
  LocalSave::SetString(GOLD, FormatGold(value));
  Send::SendMsg(SendType::GoldChange, MsgArgs::Of(value - old, value));
  return true;
}

bool CurrencyMgr::AddCoin(double value) { return SetGold(m_gold + value); }

bool CurrencyMgr::MinusCoin(double value) { return SetGold(m_gold - value); }
