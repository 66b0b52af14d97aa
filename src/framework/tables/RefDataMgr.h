// The reference tables the game loads at start-up.
#pragma once

#include "framework/tables/BaseRefDataMgr.h"

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
 public:
  // Loads the collection and sign-in tables, synchronously.
  void InitBasic();

 private:
  friend class Singleton<RefDataMgr>;
  RefDataMgr() = default;
};
