// Boots the game (asset root, data folder, start-up object) and runs its frames.
#pragma once

#include <filesystem>

#include "app/Options.h"

class GameRunner {
 public:
  static constexpr float kFixedDelta = 1.0f / 60.0f;

  // Resolves folders and creates the start-up object; false with a logged error on failure.
  bool Boot(const Options& options, const std::filesystem::path& executable);
  // Runs fixed-delta frames until the frame limit or a stop request; returns the exit code.
  int RunHeadless(const Options& options);
  // Ends the run: quit hooks (which flush the store).
  void Shutdown();

  // Asks the loop to stop at the end of the current frame (safe from a signal handler).
  static void RequestStop();
  static bool stopRequested();
};
