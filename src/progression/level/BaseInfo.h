// A persisted level index under a key chosen by the subclass.
#pragma once

#include <string>

class BaseInfo {
 public:
  virtual ~BaseInfo() = default;

  // The highest level index kept; no player gets near it, and every level number the game
  // derives from the index (index + 1, map ids) stays far from overflow.
  static constexpr int kMaxLevel = 99999;

  std::string CUR_LEVEL_KEY;

  // Reads the level index from the store, `defaultLv` when absent; a stored index outside
  // 0..kMaxLevel is logged and clamped (the stored value is left until the level changes).
  void Init(int defaultLv);

  int CurLevel() const { return m_curLevel; }
  // Stores the new index at once, clamped to 0..kMaxLevel.
  void SetCurLevel(int value);

 protected:
  int m_curLevel = 0;
};
