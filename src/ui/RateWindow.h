// Asks once whether the player enjoys the game: five stars to pick, then rate or later. Either
// answer is stored, and the window is not offered again.
#pragma once

#include <vector>

#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Button;
class Image;
class Text;
}  // namespace dg

class RateWindow : public BaseWindowWrapper<RateWindow> {
  DG_COMPONENT(RateWindow)
 public:
  RateWindow() = default;
  RateWindow(const RateWindow& o) : BaseWindowWrapper<RateWindow>(o) {}

  static constexpr const char* RATE_STARS_KEY = "RATE_STARS_KEY";

  std::vector<dg::Button*> starBtns;  // "Root/bg/stars/star_1" … "star_5"
  std::vector<dg::Image*> starImgs;
  dg::Button* btnRate = nullptr;   // "Root/bg/btn_rate"
  dg::Button* btnLater = nullptr;  // "Root/bg/btn_later"
  dg::Button* btnClose = nullptr;  // "Root/bg/btn_close"
  int stars = 5;

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void SetStars(int n);
  // Stores the answer (the stars chosen) and closes.
  void OnBtnRateClick();
  // Stores that the question was answered and closes.
  void OnBtnLaterClick();
};
