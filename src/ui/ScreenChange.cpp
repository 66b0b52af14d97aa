// Runs the transition and switches the state once covered; one change at a time per window.
#include "ui/ScreenChange.h"

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "framework/state/GameStateMgr.h"
#include "framework/window/WindowMgr.h"

void ScreenChange::To(dg::Transform* over, GameState state, bool* inChange, std::function<void()> beforeSwitch) {
  if (inChange && *inChange) return;
  if (inChange) *inChange = true;
  // The flag's owner is a window, which lives for the whole run; it may still be gone with
  // its engine, so the flag is only touched while the window is.
  dg::Weak<dg::Transform> owner = over;
  WindowMgr::Instance().ShowWindowChangeMask(
      over, kCover, kUncover,
      [state, before = std::move(beforeSwitch)] {
        if (before) before();
        GameStateMgr::Instance().SwitchState(state);
      },
      [owner, inChange] {
        if (owner && inChange) *inChange = false;
      });
}
