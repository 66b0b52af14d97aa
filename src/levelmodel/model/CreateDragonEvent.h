// The event raised for every new passenger: (passenger, first), first being true when the
// passenger went to dragon 0. Listeners are called in the order they were added.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "levelmodel/model/PersonInfo.h"

namespace Varnel {

class CreateDragonEvent {
 public:
  using Listener = std::function<void(PersonInfo&, bool)>;

  // Returns a handle for Remove.
  int32_t Add(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  // Safe from inside a listener: the removed one is not called again.
  void Remove(int32_t handle) {
    for (auto& [id, fn] : listeners_)
      if (id == handle) fn = nullptr;
    if (dispatching_ == 0) Compact();
  }
  void Invoke(PersonInfo& person, bool first) {
    ++dispatching_;
    // Listeners added during the dispatch wait for the next one.
    size_t n = listeners_.size();
    for (size_t i = 0; i < n; ++i)
      if (listeners_[i].second) listeners_[i].second(person, first);
    if (--dispatching_ == 0) Compact();
  }
  size_t size() const { return listeners_.size(); }

 private:
  void Compact() {
    std::erase_if(listeners_, [](const auto& l) { return !l.second; });
  }

  std::vector<std::pair<int32_t, Listener>> listeners_;
  int32_t lastId_ = 0;
  int dispatching_ = 0;
};

}  // namespace Varnel
