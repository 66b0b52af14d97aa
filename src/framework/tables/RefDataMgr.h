// The reference tables the game loads at start-up.
#pragma once

#include "framework/tables/BaseRefDataMgr.h"

class RefDataMgr : public BaseRefDataMgr<RefDataMgr> {
 public:
  // Loads the collection, sign-in and shop tables, synchronously.
  void InitBasic();

 private:
  friend class Singleton<RefDataMgr>;
  RefDataMgr() = default;
};
