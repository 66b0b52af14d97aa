// One ball of a dragon chain as the battle sees it: its colour, whether a turret has chosen it,
// and the hit that destroys it.
#pragma once

#include "engine/scene/Component.h"
#include "levelmodel/map/ColorType.h"

class ZumaBallView : public dg::Component {
  DG_COMPONENT(ZumaBallView)
 public:
  ZumaBallView() = default;
  ZumaBallView(const ZumaBallView& o) : dg::Component(o), colorType(o.colorType) {}

  ColorType colorType = ColorType::blue;
  bool IsBulletTarget = false;
  bool IsDead = false;

  // Reserves the ball for one turret's bullet.
  void SetTurret() { IsBulletTarget = true; }
  // The bullet arrived: the ball is gone.
  void Hit();
};
