// Passing a tap or a trigger event on to the callbacks set on the object.
#include "engine/input/ClickEventProxy.h"

#include "engine/physics/BoxCollider.h"

namespace dg {

void ClickEventProxy::OnClick() {
  if (clickEvent && isActiveAndEnabled()) clickEvent();
}

void ClickEventProxy::OnPress(bool down) {
  if (pressEvent && (!down || isActiveAndEnabled())) pressEvent(down);
}

void ClickEventProxy::OnTrigger(TriggerEvent event, BoxCollider& other) {
  if (triggerAction) triggerAction(event, other.transform());
}

}  // namespace dg
