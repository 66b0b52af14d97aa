// A tappable UI element: click listeners run when a tap (press and release on it) ends.
#pragma once

#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace dg {

class Button : public Component {
  DG_COMPONENT(Button)
 public:
  using Listener = std::function<void()>;

  Button() = default;
  // Listeners capture the original's owners, so a copy starts without them.
  Button(const Button& o) : Component(o), interactable_(o.interactable_), looksDisabled_(o.looksDisabled_) {}

  // A button that is not interactable ignores taps and draws grey at 60 % opacity, its
  // children too (UiSystem); the flag alone, not a canvas group above, makes that look.
  static constexpr float kDisabledAlpha = 0.6f;
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Drawn like a disabled button while still taking taps, for a button whose tap explains
  // why it cannot act (a revive with no ticket left).
  bool looksDisabled() const { return looksDisabled_; }
  void SetLooksDisabled(bool v) { looksDisabled_ = v; }

  // Listeners run in the order they were added.
  void AddListener(Listener l) { listeners_.push_back(std::move(l)); }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }

  // Runs the listeners if the button is interactable (its own flag and its canvas groups)
  // and active. Returns whether it did.
  bool Click();
  // The button's flag and every canvas group above it.
  bool IsInteractable() const;

  // The pressed look while a finger rests on the button: 4 units lower, its picture darker.
  bool pressed() const { return pressed_; }
  void SetPressed(bool pressed);

  void ReadProperties(const nlohmann::json& j) override;

 private:
  bool interactable_ = true;
  bool looksDisabled_ = false;
  bool pressed_ = false;
  Color restColor_;
  std::vector<Listener> listeners_;
};

}  // namespace dg
