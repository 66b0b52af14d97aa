// A coin balance on screen: shows the balance and counts to a new one in a short tween with
// the coin sound, as rewards and purchases change it.
#pragma once

#include "engine/tween/Tween.h"

namespace dg {
class Text;
}

class CoinCounterView {
 public:
  static constexpr float kCountSeconds = 0.5f;

  void Bind(dg::Text* text) { text_ = text; }
  // Shows the balance at once (a window opening), ending a count under way.
  void Show(double gold);
  // Counts from the number shown to `gold`.
  void CountTo(double gold);
  // The number on screen now, and the text showing it.
  double shown() const { return shown_; }
  dg::Text* text() const { return text_; }
  void Stop();

 private:
  void Write(double value);

  dg::Text* text_ = nullptr;
  double shown_ = 0;
  dg::Tween tween_;
};
