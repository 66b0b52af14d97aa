// Puts the localised title on the loading screen.
#include "framework/window/LoadingWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"

void LoadingWindow::InitCtrl() {
  if (dg::Transform* t = transform()->Find("Root/txtTitle"))
    if (auto* title = t->GetComponent<dg::Text>()) Util::SetText(title, kTitle);
}
