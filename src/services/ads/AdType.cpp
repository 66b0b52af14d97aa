// Placement names of the advertisement reasons.
#include "services/ads/AdType.h"

// Maps each listed reason to its enumerator's spelling; the views refer to string literals, so
// they stay valid for the whole run.
std::string_view EnumName(AdType type) {
  switch (type) {
    case AdType::None: return "None";
    case AdType::Relive: return "Relive";
    case AdType::UseEliminateProp: return "UseEliminateProp";
    case AdType::UseReducerProp: return "UseReducerProp";
    case AdType::UseSortProp: return "UseSortProp";
    case AdType::UseAtkRangeProp: return "UseAtkRangeProp";
    case AdType::UseAddTurret: return "UseAddTurret";
    case AdType::SignInDoubleReward: return "SignInDoubleReward";
    case AdType::SignInAgainReward: return "SignInAgainReward";
    case AdType::OpenChest: return "OpenChest";
  }
  // Reached by a value such as 10 cast to the enum.
  return "None";
}
