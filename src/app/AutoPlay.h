// A small player for demos and screenshots: can enter the battle of the chosen level at start,
// and taps, once a second, a basket whose way out is clear, through the real input path.
#pragma once

#include "engine/scene/Component.h"

class BasketView;

class AutoPlay : public dg::Component {
  DG_COMPONENT(AutoPlay)
 public:
  bool startInBattle = false;
  bool tapping = false;
  float interval = 1.0f;

 protected:
  void Start() override;
  void Update() override;

 private:
  BasketView* PickBasket() const;
  void Tap(const BasketView* basket);
  float timer_ = 0;
};
