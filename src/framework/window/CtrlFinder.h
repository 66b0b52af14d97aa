// Finds a window's controls by their path below a root ("Root/bg/btn_close"); windows and
// their item views call it once, when they are made.
#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class CtrlFinder {
 public:
  // The component T on the object at `path`, or null when either is missing.
  template <class T>
  static T* Find(dg::Transform* root, const char* path) {
    dg::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->GetComponent<T>() : nullptr;
  }
  // The object at `path`, or null.
  static dg::GameObject* FindGo(dg::Transform* root, const char* path) {
    dg::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
};
