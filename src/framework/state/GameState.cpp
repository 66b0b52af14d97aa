// The names of the application and battle states, as the logs write them.
#include "framework/state/GameState.h"

// Turns state values into log text. Both switches list the enumerators without a default, so a
// value cast from some other integer falls through to its number: 7 reads "7".
std::string GameStateName(GameState state) {
  switch (state) {
    case GameState::None: return "None";
    case GameState::Loading: return "Loading";
    case GameState::Main: return "Main";
    case GameState::Battle: return "Battle";
    case GameState::GameOver: return "GameOver";
  }
  return std::to_string(static_cast<int32_t>(state));
}

std::string BattleStateName(BattleState state) {
  switch (state) {
    case BattleState::Wait: return "Wait";
    case BattleState::Game: return "Game";
    case BattleState::Pause: return "Pause";
    case BattleState::WaitRevive: return "WaitRevive";
    case BattleState::GameOver: return "GameOver";
  }
  // Reached only by values outside the enumeration, since each named case returns.
  return std::to_string(static_cast<int32_t>(state));
}
