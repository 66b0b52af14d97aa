// Turns the volume's trigger events into In/Out calls with the other collider's transform.
#include "dragon/AreaTriggerProxy.h"

#include "engine/physics/BoxCollider.h"

void AreaTriggerProxy::OnTrigger(dg::TriggerEvent event, dg::BoxCollider& other) {
  if (!callback_) return;
  callback_(event == dg::TriggerEvent::In ? AreaTriggerType::In : AreaTriggerType::Out, other.transform());
}
