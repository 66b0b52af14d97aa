// Enters the battle of the chosen level (--level) once start-up has picked its first state.
#pragma once

#include "engine/scene/Component.h"

class AutoPlay : public dg::Component {
  DG_COMPONENT(AutoPlay)
 public:
  bool startInBattle = false;

 protected:
  void Start() override;
};
