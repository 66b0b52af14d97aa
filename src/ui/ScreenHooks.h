// Joins the screens to the rest of the game at start-up: the back key and focus loss, the end of
// a level (the game-over window), a broken prop ball (the prop offer), a level that cannot be
// built (the pause window's notice), and the battle scene's answers the screens ask for.
#pragma once

class ScreenHooks {
 public:
  // Once per engine, from the start-up component.
  static void Install();
};
