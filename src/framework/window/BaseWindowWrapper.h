// The base of every concrete window T: `Instance()` gives the window, creating it hidden on
// first use through the window manager.
#pragma once

#include "engine/scene/Object.h"
#include "framework/window/BaseWindow.h"
#include "framework/window/WindowMgr.h"

template <class T>
class BaseWindowWrapper : public BaseWindow {
 public:
  // Null (with the manager's error) when the window cannot be made.
  static T* Instance() {
    if (!instance_) instance_ = dynamic_cast<T*>(WindowMgr::Instance().GetWindow(std::string(T::kTypeName)));
    return instance_.Get();
  }

 private:
  static inline dg::Weak<T> instance_;
};
