// Boots the game (asset root, data folder, start-up object) and runs its frames.
#pragma once

#include <filesystem>

#include "app/Options.h"

class GameRunner {
 public:
  static constexpr float kFixedDelta = 1.0f / 60.0f;
  static constexpr float kMaxDelta = 1.0f / 20.0f;
  static constexpr float kMinFrameTime = 1.0f / 120.0f;
  static constexpr int kExitNoDisplay = 2;
  static constexpr int kDefaultScreenshotFrames = 60;

  // Whether a window can be opened; when not, prints what to do instead and returns false.
  static bool CheckDisplay();

  // Resolves folders and creates the start-up object; false with a logged error on failure.
  bool Boot(const Options& options, const std::filesystem::path& executable);
  // Runs fixed-delta frames until the frame limit or a stop request; returns the exit code.
  int RunHeadless(const Options& options);
  // Opens the window and runs frames until it is closed (or, for a screenshot, until the
  // frame limit, then saves the PNG). Frames use the measured time clamped to kMaxDelta; a
  // screenshot run uses fixed frames so that it is reproducible. Returns the exit code.
  int RunWindowed(const Options& options);
  // Ends the run: quit hooks (which flush the store).
  void Shutdown();

  // Asks the loop to stop at the end of the current frame (safe from a signal handler).
  static void RequestStop();
  static bool stopRequested();
};
