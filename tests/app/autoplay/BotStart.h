// Starts the bot over a range of levels as the executable does: start-up is created, then the
// flow; the first frame is the caller's.
#pragma once

#include <optional>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/LevelFlow.h"
#include "engine/scene/GameObject.h"
#include "framework/persistence/LocalSave.h"
#include "game/Launch.h"

namespace dgtest {

inline LevelFlow* InstallBot(int from, int to) {
  AutoplayOptions o;
  o.autoplay = true;
  o.levelFrom = from;
  o.levelTo = to;
  o.levelsGiven = true;
  LocalSave::SetInt("ROOM_CUR_LEVEL", from);
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  return LevelFlow::Install(o, std::nullopt);
}

}  // namespace dgtest
