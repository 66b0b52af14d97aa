// Message identifiers of the bus, with their values. 29 to 33 are unused.
#pragma once

#include <cstdint>
#include <string>

enum class SendType : int32_t {
  TimeUpdate = 1,
  LoadingProgress = 2,
  SignChane = 3,
  GradeChange = 4,
  ExpChange = 5,
  GoldChange = 6,  // 0: change (double); 1: new balance (double)
  ScoreChange = 7,
  RoleChange = 8,
  SignDayChange = 9,  // 0: the new sign-in day (int)
  TryUnLockItem = 10,
  UnLockItemSuccess = 11,
  UseItemChange = 12,
  TaskComplete = 13,
  TaskValueChange = 14,  // 0: TaskType
  LangChange = 15,
  StartBattle = 16,    // 0: BattleState
  WarningOffset = 17,  // 0: bool, a head is within the warning distance
  NextLevel = 18,      // 0: bool isAddLevel
  RefreshLevel = 19,
  Relive = 20,
  AddBasket = 21,  // 0: BasketView*
  GroupingComplete = 22,
  UseProp = 23,              // 0: PropType; 1: bool use; 2 (UnlockTurret only): int slot
  ShowBottomProp = 24,       // 0: bool, Eliminate armed
  RefreshGameProgress = 25,  // 0: bool, true when the count decreased
  RefreshPropCount = 26,
  UseEliminateProp = 27,  // 0: BasketView*
  ADTicketCountChange = 28,
  RefreshSecondTime = 34,  // 0: std::string "hh:mm:ss"
  RefreshBtn = 35,
  RefreshBanner = 36,
  SettingsChange = 37,  // a switch of the settings window changed; views show it again
  LevelWon = 38,        // the princess is saved; 0: bool, a boss level
};

std::string SendTypeName(SendType type);
