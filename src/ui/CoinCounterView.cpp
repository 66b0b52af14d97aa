// Writes whole coins and runs the count on unscaled time, so a paused battle still counts.
#include "ui/CoinCounterView.h"

#include <cmath>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"
#include "services/currency/CurrencyMgr.h"

// Records the value even with no text bound, so a later count starts from the right number.
void CoinCounterView::Write(double value) {
  shown_ = value;
  if (text_) text_->SetText(CurrencyMgr::FormatGold(value));
}

void CoinCounterView::Stop() { tween_.Kill(); }

void CoinCounterView::Show(double gold) {
  Stop();
  Write(gold);
}

void CoinCounterView::CountTo(double gold) {
  Stop();
  // Amounts that round alike, such as 100.2 and 100.4, are written without sound or tween.
  if (!text_ || std::round(gold) == std::round(shown_)) {
    Write(gold);
    return;
  }
  SoundMgr::Play(SoundNames::Coin);
  const double from = shown_;
  // From 100 to 150, t = 0.5 writes 125. The final write lands on the exact balance.
  tween_ = dg::Tweens::To([] { return 0.0f; }, [this, from, gold](float t) { Write(from + (gold - from) * t); }, 1.0f,
                          kCountSeconds)
               .SetUpdate(true)
               .SetLink(text_->gameObject())
               .OnComplete([this, gold] { Write(gold); });
}
