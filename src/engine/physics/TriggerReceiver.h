// The trigger callback: a component that also derives from TriggerReceiver hears when another
// collider starts or stops touching a collider of its object.
#pragma once

namespace dg {

class BoxCollider;

enum class TriggerEvent { In = 0, Out = 1 };

class TriggerReceiver {
 public:
  virtual ~TriggerReceiver() = default;
  // `other` started (In) or stopped (Out) overlapping a collider of this object, and at least
  // one of the two is a trigger. Runs in the Triggers phase of the frame, on enabled receivers
  // of both objects. A collider that is disabled or deactivated leaves without an Out.
  virtual void OnTrigger(TriggerEvent event, BoxCollider& other) = 0;
};

}  // namespace dg
