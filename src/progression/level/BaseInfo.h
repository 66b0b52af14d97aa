// A persisted level index under a key chosen by the subclass.
#pragma once

#include <string>

class BaseInfo {
 public:
  virtual ~BaseInfo() = default;

  std::string CUR_LEVEL_KEY;

  // Reads the level index from the store, `defaultLv` when absent.
  void Init(int defaultLv);

  int CurLevel() const { return m_curLevel; }
  // Stores the new index at once.
  void SetCurLevel(int value);

 protected:
  int m_curLevel = 0;
};
