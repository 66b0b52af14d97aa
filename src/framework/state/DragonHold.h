// Why the dragons stand still: every cover of the battle (a modal window, an advertisement,
// an armed Eliminate) holds them under its own name, and they move again only when the last
// holder has let go. Holding twice under one name is one hold, so no cover can release
// another's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Singleton.h"

class DragonHold : public Singleton<DragonHold> {
 public:
  // The holders that are not windows (windows hold under their class name).
  static constexpr std::string_view kAdvertisement = "Advertisement";
  static constexpr std::string_view kEliminate = "Eliminate";

  static void Hold(std::string_view holder);
  static void Release(std::string_view holder);
  static bool IsHeld(std::string_view holder);
  // No holder: what LevelMgr::DragonCanMove reads.
  static constexpr const bool& canMove() { return canMove_; }
  // Who holds now, in the order they took hold.
  const std::vector<std::string>& holders() const { return holders_; }

 private:
  friend class Singleton<DragonHold>;
  DragonHold() { canMove_ = true; }
  ~DragonHold() override { canMove_ = true; }

  std::vector<std::string> holders_;
  static inline bool canMove_ = true;
};
