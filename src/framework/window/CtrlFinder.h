// Finds a window's controls by path below its root once, logging each one the template lacks so
// that a broken template reads as a list of missing paths, not as a silent dead button.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace CtrlFinder {

// The transform at `path` ("Root/bg/btn_close"), or null (logged).
inline dg::Transform* Tr(dg::Transform* root, std::string_view path) {
  dg::Transform* t = root ? root->Find(path) : nullptr;
  if (!t)
    dg::Log::Error("Missing control " + std::string(path) + " under " +
                   (root ? root->gameObject()->name() : std::string("(none)")));
  return t;
}

inline dg::GameObject* Go(dg::Transform* root, std::string_view path) {
  dg::Transform* t = Tr(root, path);
  return t ? t->gameObject() : nullptr;
}

// The component on the object at `path`, or on its first descendant that has one.
template <class T>
T* Get(dg::Transform* root, std::string_view path) {
  dg::Transform* t = Tr(root, path);
  if (!t) return nullptr;
  T* c = t->gameObject()->GetComponentInChildren<T>(true);
  if (!c) dg::Log::Error("Control " + std::string(path) + " has no " + std::string(T::kTypeName));
  return c;
}

inline void SetActive(dg::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void SetActive(dg::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}

// A button handler for while the window is open (InitMsg); a missing button is skipped.
inline void OnClick(dg::Button* button, std::function<void()> handler) {
  if (button) button->AddListener(std::move(handler));
}
// Drops the handlers of these buttons (ClearMsg).
inline void ClearClicks(std::initializer_list<dg::Button*> buttons) {
  for (dg::Button* b : buttons)
    if (b) b->RemoveAllListeners();
}

}  // namespace CtrlFinder
