// Hears the bus messages that mean an event and plays their sound: basket taps, prop use,
// ball breaks (rising in pitch along a streak), the near-end warning (once per approach, with a
// rest so that it does not nag), sign-in claims, and the music of each application state.
#pragma once

#include <array>

#include "framework/bus/MsgArgs.h"

class SoundMgr;

class SoundEventListener {
 public:
  static constexpr double kStreakGap = 0.6;  // seconds between breaks that keep a streak going
  // Semitones above the recorded pitch along a streak; the last step holds.
  static constexpr std::array<int, 5> kStreakSteps = {0, 2, 4, 5, 7};
  static constexpr double kWarningRest = 8.0;  // seconds before the warning may sound again

  void Register(SoundMgr* owner);
  void Unregister();

  // The pitch of a break at `now` (seconds): 1 when it starts a streak, higher along one.
  float NextBreakPitch(double now);

 private:
  template <class F>
  void ForEachHandler(F&& f);
  void OnAddBasket(const MsgArgs& args);
  void OnUseProp(const MsgArgs& args);
  void OnProgress(const MsgArgs& args);
  void OnWarning(const MsgArgs& args);
  void OnSignDay(const MsgArgs& args);
  void OnStartBattle(const MsgArgs& args);

  SoundMgr* owner_ = nullptr;
  int streak_ = 0;
  double lastBreak_ = -1e9;
  double lastWarning_ = -1e9;
  bool near_ = false;
};
