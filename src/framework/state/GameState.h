// Application and battle states.
#pragma once

#include <cstdint>
#include <string>

enum class GameState : int32_t { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };

// Pause, WaitRevive and GameOver are declared and never entered: pausing, reviving and the end
// of a level live in LevelMgr's flags.
enum class BattleState : int32_t { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

// The name of a state, or its number when it has none.
std::string GameStateName(GameState state);
std::string BattleStateName(BattleState state);
