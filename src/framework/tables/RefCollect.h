// A collection picture: unlocked at a level, with its display name and sprite name.
#pragma once

#include <map>
#include <string>

#include "framework/tables/RefBase.h"

class RefCollect : public RefBase {
 public:
  static constexpr const char* ClassName = "RefCollect";
  static inline std::map<int, RefCollect> cacheMap;

  int CollectID = 0;
  std::string Name;
  std::string IconPath;

  std::string GetFirstKeyName() const override { return "CollectID"; }
  void LoadByLine(const std::map<std::string, std::string>& _value, int _line) override;
  // The record with that id, or null with the error "error RefCollect key:<id>".
  static const RefCollect* GetRef(int id);
};
