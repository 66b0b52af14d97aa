// Turns pointer events into UI presses, drags and taps, and scene taps: the UI gets a pointer
// first; a press that is not over the UI is cast from the main camera into the scene and a
// release on the same object taps its ClickEventProxy. Trigger volumes never take a tap. Events
// queue up between frames and are handled in the frame's input phase.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/PointerEvent.h"
#include "engine/math/Ray.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"

namespace dg {

class Button;
class ClickEventProxy;
class GameObject;
class ScrollRect;
class UiSystem;

class InputSystem : public EngineService, public FrameSystem {
 public:
  static constexpr int kMaxPointers = 11;
  // Pixels a pointer travels before a press becomes a drag (and stops being a tap).
  static constexpr float kDragThreshold = 10;

  explicit InputSystem(Engine& engine);
  ~InputSystem() override;

  // Queues an event for the next input phase.
  void Push(const PointerEvent& e);
  // Sees every pointer event as it is queued (a recorder); one observer at a time, none to stop.
  void SetPushObserver(std::function<void(const PointerEvent&)> observer) { observer_ = std::move(observer); }
  void Push(KeyEvent k);
  // A wheel turn scrolls the scroll view under it.
  void Push(WheelEvent w) { wheels_.push_back(w); }

  // The layers whose colliders take scene taps (all by default): what the player sees and
  // touches, not the volumes the game's own queries need.
  void SetTapLayers(uint32_t mask) { tapLayers_ = mask; }
  uint32_t tapLayers() const { return tapLayers_; }

  // Finds the scene object a ray hits first: by default the nearest solid collider on the tap
  // layers. Replacing it is for tests that have no colliders.
  using ScenePicker = std::function<GameObject*(const Ray&)>;
  void SetScenePicker(ScenePicker picker) { picker_ = std::move(picker); }

  // Called for every back event, in the order added.
  void AddBackListener(std::function<void()> listener) { backListeners_.push_back(std::move(listener)); }
  int backCount() const { return backCount_; }

  // Pointers currently down, and whether the first of them is over the UI.
  int pointerDownCount() const;
  bool IsPointerOverUI(Vector2 screenPos);
  Vector2 lastPointerPosition() const { return lastPosition_; }

  void OnFrame(FramePhase phase) override;

 private:
  struct Pointer {
    bool down = false;
    bool overUi = false;
    bool dragging = false;
    Vector2 pressPosition;
    Weak<Button> button;
    Weak<ScrollRect> scroll;
    Weak<ClickEventProxy> proxy;
  };
  void Handle(const PointerEvent& e);
  void Press(Pointer& p, Vector2 pos);
  void Release(Pointer& p, Vector2 pos);
  ClickEventProxy* PickProxy(Vector2 pos);

  Engine& engine_;
  UiSystem& ui_;
  std::vector<PointerEvent> queue_;
  std::vector<PointerEvent> handling_;
  std::vector<KeyEvent> keys_;
  std::vector<WheelEvent> wheels_;
  std::array<Pointer, kMaxPointers> pointers_{};
  ScenePicker picker_;
  uint32_t tapLayers_ = Layers::All;
  std::function<void(const PointerEvent&)> observer_;
  std::vector<std::function<void()>> backListeners_;
  int backCount_ = 0;
  Vector2 lastPosition_;
};

}  // namespace dg
