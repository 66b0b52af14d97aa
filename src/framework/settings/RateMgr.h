// Whether the player has rated the game.
#pragma once

#include "framework/core/Singleton.h"

class RateMgr : public Singleton<RateMgr> {
 public:
  static constexpr const char* RATE_KEY = "RATE_KEY";

  void Init();
  bool IsRate() const { return m_isRate; }
  void SetIsRate(bool value);

 private:
  friend class Singleton<RateMgr>;
  RateMgr() = default;
  bool m_isRate = false;
};
