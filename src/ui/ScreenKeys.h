// The back key (Esc) and focus loss on the game's screens: back pauses a running battle and
// otherwise closes the topmost popup; losing focus during a battle pauses it when the saved
// setting asks for that.
#pragma once

class ScreenKeys {
 public:
  // Listens to the engine's back events; once per engine.
  static void Install();
  static void OnBack();
  static void OnFocusLost();

 private:
  // A battle is running with only the battle screen over it.
  static bool BattleUncovered();
};
