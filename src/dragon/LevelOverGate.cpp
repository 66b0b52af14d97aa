// Logs the level's end and hands it to the receiver, if one is set.
#include "dragon/LevelOverGate.h"

#include "engine/log/Log.h"

void LevelOverGate::Open(bool win) {
  dg::Log::Message(win ? "Level over: won" : "Level over: lost");
  if (auto& r = receiver_()) r(win);
}
