// Picking the stars, and storing the answer whether the player rates now or later.
#include "ui/RateWindow.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/persistence/LocalSave.h"
#include "framework/settings/RateMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"

// Each star object gives both a button and an image, pushed in the same pass, so index i in either
// list means star i + 1.
void RateWindow::InitCtrl() {
  dg::Transform* root = transform();
  for (int i = 1; i <= 5; ++i) {
    std::string path = "Root/bg/stars/star_" + std::to_string(i);
    starBtns.push_back(CtrlFinder::Get<dg::Button>(root, path));
    starImgs.push_back(CtrlFinder::Get<dg::Image>(root, path));
  }
  btnRate = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_rate");
  btnLater = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_later");
  btnClose = CtrlFinder::Get<dg::Button>(root, "Root/bg/btn_close");
}

// The stars start empty: a rating is the player's own, and Rate waits for it.
void RateWindow::OnPreOpen() { SetStars(0); }

// Close shares the later handler, so dismissing the window also counts as an answer.
void RateWindow::InitMsg() {
  for (size_t i = 0; i < starBtns.size(); ++i)
    if (starBtns[i]) starBtns[i]->AddListener([this, i] { SetStars(static_cast<int>(i) + 1); });
  CtrlFinder::OnClick(btnRate, [this] { OnBtnRateClick(); });
  CtrlFinder::OnClick(btnLater, [this] { OnBtnLaterClick(); });
  CtrlFinder::OnClick(btnClose, [this] { OnBtnLaterClick(); });
}

// Takes off what InitMsg added, star buttons included, so a later InitMsg does not leave a tap
// firing twice.
void RateWindow::ClearMsg() {
  for (dg::Button* b : starBtns) CtrlFinder::ClearClicks({b});
  CtrlFinder::ClearClicks({btnRate, btnLater, btnClose});
}

// Fills the first n stars: with n = 3, indices 0 to 2 get "star" and 3 and 4 get "star_empty".
// With n = 0 Rate cannot be pressed, so OnBtnRateClick stores 1 to 5.
void RateWindow::SetStars(int n) {
  stars = n;
  for (size_t i = 0; i < starImgs.size(); ++i)
    Util::SetSprite(starImgs[i], static_cast<int>(i) < n ? "star" : "star_empty", "UI");
  if (btnRate) btnRate->SetInteractable(n > 0);
}

void RateWindow::OnBtnRateClick() {
  LocalSave::SetInt(RATE_STARS_KEY, stars);
  RateMgr::Instance().SetIsRate(true);
  CloseWindow();
}

// Sets the same answered flag as rating does but leaves RATE_STARS_KEY alone.
void RateWindow::OnBtnLaterClick() {
  RateMgr::Instance().SetIsRate(true);
  CloseWindow();
}
