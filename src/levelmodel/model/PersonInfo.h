// One passenger (one ball) of a dragon's list, or the list's head or end marker.
#pragma once

#include "levelmodel/model/ColorType.h"

namespace Varnel {

class PersonInfo {
 public:
  PersonInfo() = default;
  PersonInfo(const PersonInfo&) = delete;
  PersonInfo& operator=(const PersonInfo&) = delete;

  void Clear() {
    IsActive = false;
    IsBulletTarget = false;
  }

  ColorType Color = ColorType::Red;
  bool IsStart = false;
  bool IsEnd = false;
  bool IsGroupEnd = false;
  bool IsActive = true;
  bool IsBulletTarget = false;
};

}  // namespace Varnel
