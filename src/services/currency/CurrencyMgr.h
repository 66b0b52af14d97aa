// The player's coin balance: persisted as whole-number text under "Gold", every change
// announced with GoldChange.
#pragma once

#include <string>

#include "framework/core/Singleton.h"

class CurrencyMgr : public Singleton<CurrencyMgr> {
 public:
  static constexpr const char* GOLD = "Gold";
  static constexpr double kDefaultGold = 50;
  // The largest balance kept: beyond it a double no longer counts whole coins exactly.
  static constexpr double kMaxGold = 1e15;

  // Reads the stored balance (default 50). A text that is not a number is kept under
  // "Gold.corrupt" and the balance starts from the default.
  void Init();

  double Gold() const { return m_gold; }
  // Sets the balance, stores it rounded to a whole number and posts GoldChange with the
  // change and the new balance. A value that is not finite, below 0 or above kMaxGold is
  // refused with a logged error and changes nothing; returns whether it was applied.
  bool SetGold(double value);
  bool AddCoin(double value);
  bool MinusCoin(double value);

  // The stored text of a balance: rounded to a whole number, halves away from zero.
  static std::string FormatGold(double value);

 private:
  friend class Singleton<CurrencyMgr>;
  CurrencyMgr() = default;

  double m_gold = kDefaultGold;
};
