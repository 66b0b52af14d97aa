// Enters the battle of the chosen level (--level) once start-up has picked its first state.
#pragma once

#include "engine/scene/Component.h"

class LevelBattleEntry : public dg::Component {
  DG_COMPONENT(LevelBattleEntry)
 public:
  bool startInBattle = false;

 protected:
  void Start() override;
};
