// Where the end of a level goes, two seconds after the princess is saved or caught: to the
// game-over window once it exists, else to whoever drives the game (the command line, the
// bot, a test). Without a receiver the end is only logged; the level stays over (IsOver).
#pragma once

#include <functional>

class LevelOverGate {
 public:
  using Receiver = std::function<void(bool win)>;

  static void SetReceiver(Receiver receiver) { receiver_() = std::move(receiver); }
  // The receiver set now, for one that hands the end on to it.
  static const Receiver& receiver() { return receiver_(); }
  static void Clear() { receiver_() = nullptr; }
  // Logs "Level over: won" or "Level over: lost" and hands the outcome on.
  static void Open(bool win);

 private:
  static Receiver& receiver_() {
    static Receiver r;
    return r;
  }
};
