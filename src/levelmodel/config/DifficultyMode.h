// The game-wide speed settings read by the battle: the dragons' base speed, the princess's
// speed and the speed of the turrets' shooting animation.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "levelmodel/core/SingletonMonoBehavior.h"

namespace Varnel {

class DifficultyMode : public SingletonMonoBehavior<DifficultyMode> {
  DG_COMPONENT(DifficultyMode)

 public:
  // Reads "DragonMoveSpeed", "PrincessMoveSpeed" and "TurretShootSpeed" when present.
  void ReadProperties(const nlohmann::json& j) override {
    if (j.contains("DragonMoveSpeed")) j.at("DragonMoveSpeed").get_to(DragonMoveSpeed);
    if (j.contains("PrincessMoveSpeed")) j.at("PrincessMoveSpeed").get_to(PrincessMoveSpeed);
    if (j.contains("TurretShootSpeed")) j.at("TurretShootSpeed").get_to(TurretShootSpeed);
  }

  float DragonMoveSpeed = 1.0f;
  float PrincessMoveSpeed = 1.0f;
  float TurretShootSpeed = 1.5f;
};

}  // namespace Varnel
