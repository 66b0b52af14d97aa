// A bus listener, identified by (owner, handler): two separately made listeners with the same
// owner and handler are equal, so registering twice is one registration and a fresh copy
// unregisters the original.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "framework/bus/MsgArgs.h"

class BroadcastCallBack {
 public:
  using Fn = std::function<void(const MsgArgs&)>;

  template <class C>
  BroadcastCallBack(C* owner, void (C::*method)(const MsgArgs&))
      : owner_(owner), handler_(MethodKey(method)), fn_([owner, method](const MsgArgs& a) { (owner->*method)(a); }) {}

  explicit BroadcastCallBack(void (*fn)(const MsgArgs&)) : owner_(nullptr), handler_(BytesKey("fn", fn)), fn_(fn) {}

  // A handler the caller names itself (lambdas, test listeners).
  BroadcastCallBack(const void* owner, std::string_view handlerName, Fn fn)
      : owner_(owner), handler_("named:" + std::string(handlerName)), fn_(std::move(fn)) {}

  void operator()(const MsgArgs& args) const { fn_(args); }
  bool operator==(const BroadcastCallBack& o) const { return owner_ == o.owner_ && handler_ == o.handler_; }
  const void* owner() const { return owner_; }

 private:
  template <class P>
  static std::string BytesKey(const char* prefix, P pointer) {
    char bytes[sizeof(P)];
    std::memcpy(bytes, &pointer, sizeof(P));
    return std::string(prefix) + ":" + std::string(bytes, sizeof(P));
  }
  template <class C>
  static std::string MethodKey(void (C::*method)(const MsgArgs&)) {
    return BytesKey(typeid(C).name(), method);
  }

  const void* owner_;
  std::string handler_;
  Fn fn_;
};
