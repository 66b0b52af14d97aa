// The list of singleton destroyers, emptied newest first by ResetAll.
#include "framework/core/Singleton.h"

#include <vector>

namespace SingletonRegistry {

namespace {
std::vector<void (*)()>& Destroyers() {
  static std::vector<void (*)()> list;
  return list;
}
}  // namespace

void Track(void (*destroy)()) { Destroyers().push_back(destroy); }

void ResetAll() {
  auto& list = Destroyers();
  // A destructor may touch another singleton and bring it back; loop until all are gone.
  while (!list.empty()) {
    auto destroy = list.back();
    list.pop_back();
    destroy();
  }
}

}  // namespace SingletonRegistry
