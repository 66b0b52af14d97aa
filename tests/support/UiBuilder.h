// Small helpers to build UI trees in tests.
#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dgtest {

// Builds UI objects for tests: each builder creates a game object, adds its component, sets it up
// and returns the component rather than the object. Images go through MakeRect, so their game
// object carries both a RectTransform and an Image.
inline dg::Canvas* MakeCanvas(const std::string& name, int order = 0, float match = 0) {
  auto* go = dg::GameObject::Create(name);
  auto* canvas = go->AddComponent<dg::Canvas>();
  canvas->SetSortingOrder(order);
  canvas->SetMatchWidthOrHeight(match);
  return canvas;
}

// A rectangle under `parent` with anchors, pivot, size and anchored position.
inline dg::RectTransform* MakeRect(const std::string& name, dg::Transform* parent, dg::Vector2 anchorMin,
                                   dg::Vector2 anchorMax, dg::Vector2 size, dg::Vector2 pos = {},
                                   dg::Vector2 pivot = {0.5f, 0.5f}) {
  auto* go = dg::GameObject::Create(name, parent);
  auto* rt = go->AddComponent<dg::RectTransform>();
  rt->SetAnchors(anchorMin, anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

inline dg::Image* MakeImage(const std::string& name, dg::Transform* parent, dg::Vector2 size, dg::Vector2 pos = {}) {
  // Equal minimum and maximum anchors pin the image to the parent's middle instead of stretching
  // it with the parent.
  auto* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, pos);
  return rt->gameObject()->AddComponent<dg::Image>();
}

// Looks the service up in the engine current at the call, so it follows a reset.
inline dg::UiSystem& Ui() { return dg::Engine::Current().Service<dg::UiSystem>(); }

}  // namespace dgtest
