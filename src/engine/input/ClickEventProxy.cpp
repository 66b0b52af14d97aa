#include "engine/input/ClickEventProxy.h"

namespace dg {

void ClickEventProxy::OnClick() {
  if (clickEvent && isActiveAndEnabled()) clickEvent();
}

}  // namespace dg
