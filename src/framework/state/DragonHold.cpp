// The set of holders and the one flag it decides.
#include "framework/state/DragonHold.h"

#include <algorithm>

void DragonHold::Hold(std::string_view holder) {
  auto& list = Instance().holders_;
  if (std::find(list.begin(), list.end(), holder) == list.end()) list.emplace_back(holder);
  canMove_ = false;
}

void DragonHold::Release(std::string_view holder) {
  // Nothing can be held before the first hold made the set.
  if (!HasInstance()) return;
  auto& list = Instance().holders_;
  std::erase(list, holder);
  canMove_ = list.empty();
}

bool DragonHold::IsHeld(std::string_view holder) {
  if (!HasInstance()) return false;
  const auto& list = Instance().holders_;
  return std::find(list.begin(), list.end(), holder) != list.end();
}
