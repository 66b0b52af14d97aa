// The bus: identifiers map to ordered listener lists. Dispatch calls a snapshot of the list in
// registration order, synchronously; nested posts run to completion first; a listener that
// throws ends the dispatch and the failure reaches the sender.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "framework/bus/BroadcastCallBack.h"
#include "framework/core/Singleton.h"

template <class T, class K>
class BaseSend : public Singleton<K> {
 public:
  void BaseRegisterMsg(T type, const BroadcastCallBack& callback) {
    auto& list = broadcastTable[type];
    for (auto& l : list)
      if (*l == callback) return;
    list.push_back(std::make_shared<const BroadcastCallBack>(callback));
  }

  void BaseUnregisterMsg(T type, const BroadcastCallBack& callback) {
    auto it = broadcastTable.find(type);
    if (it == broadcastTable.end()) return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const auto& l) { return *l == callback; });
    if (found != list.end()) list.erase(found);  // the list itself stays, even when empty
  }

  void BaseSendMsg(T type, const MsgArgs& objs) {
    auto it = broadcastTable.find(type);
    if (it == broadcastTable.end() || it->second.empty()) return;
    // One reusable snapshot buffer per nesting depth: no allocation once warmed up.
    if (depth_ == snapshots_.size()) snapshots_.emplace_back();
    auto& snapshot = snapshots_[depth_];
    snapshot.assign(it->second.begin(), it->second.end());
    ++depth_;
    struct Guard {
      BaseSend* self;
      std::vector<std::shared_ptr<const BroadcastCallBack>>& snap;
      ~Guard() {
        snap.clear();
        --self->depth_;
      }
    } guard{this, snapshot};
    for (size_t i = 0; i < snapshot.size(); ++i) (*snapshot[i])(objs);
  }

  size_t ListenerCount(T type) const {
    auto it = broadcastTable.find(type);
    return it == broadcastTable.end() ? 0 : it->second.size();
  }
  bool HasList(T type) const { return broadcastTable.count(type) != 0; }

 protected:
  BaseSend() = default;
  std::map<T, std::vector<std::shared_ptr<const BroadcastCallBack>>> broadcastTable;

 private:
  std::deque<std::vector<std::shared_ptr<const BroadcastCallBack>>> snapshots_;
  size_t depth_ = 0;
};
