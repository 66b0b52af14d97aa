// Message identifiers by name; an unnamed value shows as its number.
#include "framework/bus/SendType.h"

std::string SendTypeName(SendType type) {
  switch (type) {
    // The formatter would read the name list as one ever deeper expression.
    // clang-format off
#define DG_NAME(n) \
  case SendType::n: return #n;
    DG_NAME(TimeUpdate) DG_NAME(LoadingProgress) DG_NAME(SignChane) DG_NAME(GradeChange) DG_NAME(ExpChange)
    DG_NAME(GoldChange) DG_NAME(ScoreChange) DG_NAME(RoleChange) DG_NAME(SignDayChange) DG_NAME(TryUnLockItem)
    DG_NAME(UnLockItemSuccess) DG_NAME(UseItemChange) DG_NAME(TaskComplete) DG_NAME(TaskValueChange)
    DG_NAME(LangChange) DG_NAME(StartBattle) DG_NAME(WarningOffset) DG_NAME(NextLevel) DG_NAME(RefreshLevel)
    DG_NAME(Relive) DG_NAME(AddBasket) DG_NAME(GroupingComplete) DG_NAME(UseProp) DG_NAME(ShowBottomProp)
    DG_NAME(RefreshGameProgress) DG_NAME(RefreshPropCount) DG_NAME(UseEliminateProp)
    DG_NAME(ADTicketCountChange) DG_NAME(RefreshSecondTime) DG_NAME(RefreshBtn) DG_NAME(RefreshBanner) DG_NAME(SettingsChange) DG_NAME(LevelWon)
#undef DG_NAME
    // clang-format on
  }
  return std::to_string(static_cast<int32_t>(type));
}
