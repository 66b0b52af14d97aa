// A ball's reservation and hit.
#include "dragon/ZumaBallView.h"

#include "engine/scene/GameObject.h"
#include "progression/level/LevelMgr.h"

void ZumaBallView::Hit() {
  if (IsDead) return;
  IsDead = true;
  LevelMgr::Instance().MinusProduct(1);
  gameObject()->SetActive(false);
}
